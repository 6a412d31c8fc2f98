#pragma once

#include "options/note_validator/validator_options.h"

/// Listing and editing the channels of a dataset. Channels count from 1.
namespace tessmark::zr {

/// The channels that have faces, in ascending order.
std::vector<int> ChannelList(const ValidatorOptions& options);
/// In the order of the face table.
std::vector<Face> faces_of(const ValidatorOptions& options, int channel);

/// The face's name up to and including the first `delimiter`; empty when it has none.
QString FindValue(const Face& face, QChar delimiter);

/// After a change of the pulses the tree is worded in English.
enum class NodeWording { Translated, AfterPulseEdit };

/// For a channel whose first face is `face`.
QString channel_node_text(const Face& face, NodeWording wording);
QString face_node_text(const Face& face);
/// A row of "Channel 3" and its ccTalk text for each channel that has one.
std::vector<QStringList> cctalk_rows(const ValidatorOptions& options);

enum class Move { Done, OntoItself, TargetInUse };

/// Moves the faces, the value and the ccTalk text, or changes nothing.
Move move_channel(ValidatorOptions& options, int from, int to);
void remove_channel(ValidatorOptions& options, int channel);
void inhibit_channel(ValidatorOptions& options, int channel);
void restore_channel(ValidatorOptions& options, int channel);
void set_pulses(ValidatorOptions& options, int channel, std::uint16_t pulses);

}  // namespace tessmark::zr
