/*
 * Gives the motor results of a new run their captions, in the order of the Motor values that index
 * them.
 */
#include "diagnostics/automatic/run_results.h"

#include "services/texts.h"

namespace tessmark::diagnostics {

RunResults::RunResults()
    : MotorResults{{{GetString(Text::ForwardDriveSlots)},
                    {GetString(Text::ReverseDriveSlots)},
                    {GetString(Text::ForwardStackerSlots)},
                    {GetString(Text::ReverseStackerSlots)}}} {}

}  // namespace tessmark::diagnostics
