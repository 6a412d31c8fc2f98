#pragma once

#include <QTreeWidget>

#include "support/program/program_test.h"

namespace tessmark::test {

/// The program with its diagnostics window.
class DiagnosticsTest : public ProgramTest {
protected:
    /// Opens the window and has it identify the validator.
    QWidget* identify(const sim::Options& options, const QStringList& arguments = {}) {
        start_with(options, arguments);
        return identify();
    }

    QWidget* identify() {
        trigger("mnuDiagnostics");
        QWidget* diagnostics = window("frmDiagnostics");
        click(diagnostics, "bttnEnable");
        return diagnostics;
    }

    QWidget* open_test(int row, const QString& name) {
        double_click_item(find<QTreeWidget>(window("frmDiagnostics"), "lv1")->topLevelItem(row));
        return window(name);
    }

    static bool enabled(const QWidget* parent, const QString& control) {
        return find(parent, control)->isEnabled();
    }

    static bool visible(const QWidget* parent, const QString& control) {
        return find(parent, control)->isVisible();
    }

    /// A name as an exported line holds it: in quotes when it has a comma of its own.
    static QString csv_cell(const QString& name) {
        return name.contains(',') ? '"' + name + '"' : name;
    }
};

}  // namespace tessmark::test
