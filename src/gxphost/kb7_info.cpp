#include "gxphost/kb7_info.h"

#include <QEventLoop>
#include <QProcess>

#include "gxphost/version_info.h"
#include "platform/port_map.h"
#include "services/files.h"
#include "services/texts.h"

namespace tessmark::mKB7Info {
namespace {

constexpr QLatin1String kMinimumDriverVersion("2.00");
constexpr const char* kDriverFile = "/system32/drivers/ftser2k.sys";
constexpr const char* kInstallerFile = "/KB7 Driver/DpInst.exe";

bool is_kb7(const PortInfo& port) {
    return port.vendor_id == kKb7Vendor && port.product_id == kKb7Product;
}

bool run_to_its_end(const QString& program) {
    QProcess process;
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    process.start(program, {});
    if (!process.waitForStarted()) {
        return false;
    }
    loop.exec();
    return true;
}

}  // namespace

QString get_windows_folder() {
    return qEnvironmentVariable("SystemRoot").trimmed();
}

QString get_kb7_port_name(int port) {
    const auto found = find_port(port);
    return found && is_kb7(*found) ? QString::fromStdString(found->serial_number) : QString();
}

std::optional<int> read_port_name(const QString& serial_number) {
    for (const PortInfo& port : list_ports()) {
        if (is_kb7(port) && port.serial_number == serial_number.toStdString()) {
            return port.number;
        }
    }
    return std::nullopt;
}

QString get_file_version(const QString& path) {
    VersionInfo info;
    info.set_filename(path);
    return info.FileVersion();
}

QString get_kb7_driver_version() {
    const QString folder = get_windows_folder();
    if (folder.isEmpty() || !Global::FileExists(folder + kDriverFile)) {
        return {};
    }
    try {
        return get_file_version(folder + kDriverFile);
    } catch (const RuntimeError&) {
        return {};
    }
}

bool driver_is_outdated(int port, const QString& driver_version) {
    return !driver_version.isEmpty() &&
           driver_version.left(kMinimumDriverVersion.size()) < kMinimumDriverVersion &&
           !get_kb7_port_name(port).isEmpty();
}

void offer_driver_update(Environment& environment, Installer installer) {
    Prompts& prompts = environment.prompts();
    if (!prompts.confirm(GetString(Text::ConfirmInstallKb7Drivers), Icon::Exclamation)) {
        prompts.tell(GetString(Text::Kb7DriversDeclined));
        return;
    }
    const QString program = environment.program_folder() + kInstallerFile;
    if (installer == Installer::WaitForIt ? !run_to_its_end(program)
                                          : !QProcess::startDetached(program, {})) {
        throw RuntimeError(ErrorNumber::FileNotFound, program.toStdString());
    }
}

}  // namespace tessmark::mKB7Info
