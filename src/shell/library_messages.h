#pragma once

#include <QObject>

#include "services/prompts.h"

namespace tessmark {

/// Shows the boxes of the libraries that have no windows, for as long as it lives.
class LibraryMessages : public QObject {
public:
    explicit LibraryMessages(Prompts& prompts);
    ~LibraryMessages() override;
};

}  // namespace tessmark
