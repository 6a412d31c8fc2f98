#include "programming/ui/progress_panel.h"

#include <QBoxLayout>
#include <QIcon>
#include <QProgressBar>

#include "services/texts.h"
#include "widgets/controls.h"

namespace tessmark::programming {
namespace {

using Mark = ProgressPanel::Mark;

/// Room for the longest note, so that the window does not change its size under the user's hand.
constexpr int kNoteLines = 4;
constexpr int kNoteColumns = 72;
constexpr int kMarkSize = 32;

/// In the order of Mark.
constexpr std::array kMarkIcons{":/programming/icons/hint.svg", ":/programming/icons/warning.svg",
                                ":/programming/icons/failure.svg",
                                ":/programming/icons/success.svg"};

}  // namespace

QIcon icon_of(Mark mark) {
    return QIcon(kMarkIcons.at(static_cast<std::size_t>(mark)));
}

Mark mark_of(const Outcome& outcome) {
    switch (outcome.verdict) {
    case Outcome::Verdict::Programmed:
        return Mark::Success;
    case Outcome::Verdict::Unconfirmed:
        return Mark::Warning;
    case Outcome::Verdict::Cancelled:
        return Mark::Hint;
    default:
        return Mark::Failure;
    }
}

ProgressPanel::ProgressPanel()
    : QGroupBox(GetString(Text::ProgressHeading)),
      lblStage(plain_label("lblStage")),
      lblBlocks(plain_label("lblBlocks")),
      prg1(named<QProgressBar>("prg1")),
      imgResult(plain_label("imgResult")),
      lblResult(plain_label("lblResult")) {
    prg1->setTextVisible(false);
    imgResult->setFixedSize(kMarkSize, kMarkSize);
    lblResult->setWordWrap(true);
    lblResult->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblResult->setMinimumSize(fontMetrics().horizontalAdvance('x') * kNoteColumns,
                              fontMetrics().lineSpacing() * kNoteLines);

    auto* note = new QHBoxLayout;
    note->addWidget(imgResult, 0, Qt::AlignTop);
    note->addSpacing(kMarkSize / 8);
    note->addWidget(lblResult, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(button_row({lblBlocks}, {lblStage}));
    layout->addWidget(prg1);
    layout->addSpacing(kMarkSize / 8);
    layout->addLayout(note);
}

void ProgressPanel::show_progress(const ProgrammingJob::Progress& progress) {
    lblStage->setText(progress.stage);
    // A stage without blocks makes the bar sweep.
    prg1->setRange(0, progress.block_count);
    prg1->setValue(progress.block);
    lblBlocks->setText(progress.block_count == 0
                           ? QString()
                           : QString("%1 %2 %3 %4")
                                 .arg(GetString(Text::Block), QString::number(progress.block),
                                      GetString(Text::Of), QString::number(progress.block_count)));
}

void ProgressPanel::show_note(Mark mark, const QString& text) {
    imgResult->setPixmap(icon_of(mark).pixmap({kMarkSize, kMarkSize}, devicePixelRatio()));
    lblResult->setText(text);
}

void ProgressPanel::show_idle() {
    show_progress({GetString(Text::StageIdle)});
    prg1->setRange(0, 1);
    prg1->setValue(0);
}

void ProgressPanel::show_end(Mark mark, const QString& text) {
    show_idle();
    prg1->setValue(mark == Mark::Success ? 1 : 0);
    show_note(mark, text);
}

void ProgressPanel::show_end(const Outcome& outcome) {
    show_end(mark_of(outcome), outcome.text);
}

}  // namespace tessmark::programming
