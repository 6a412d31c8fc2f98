#include "services/environment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "services/files.h"

namespace tessmark {

Places Places::of_user() {
    using Global::SpecialFolder;
    const QString own = '/' + kProductName;
    return {.program = QCoreApplication::applicationDirPath(),
            .configuration = Global::GetSpecialFolder(SpecialFolder::Configuration) + own,
            .documents = Global::GetMyDocumentsFolder(),
            .data = Global::GetSpecialFolder(SpecialFolder::ApplicationData) + own,
            .use_keyring = qEnvironmentVariable("TESSMARK_KEYRING") != "0"};
}

Environment::Environment(Places places, Prompts& prompts)
    : places_(std::move(places)),
      prompts_(prompts),
      settings_(places_.configuration + "/settings.ini", prompts),
      secrets_(places_.configuration + "/keys.json",
               places_.use_keyring ? desktop_keyring() : nullptr, &prompts),
      debug_log_(places_.documents) {}

QString Environment::program_file(const QString& name) const {
    return find_file(places_.program, name);
}

QString Environment::default_log_file(const QString& name) const {
    const QFileInfo beside_program(places_.program + '/' + name);
    if (beside_program.exists() ? beside_program.isWritable()
                                : QFileInfo(places_.program).isWritable()) {
        return beside_program.filePath();
    }
    QDir().mkpath(places_.data);
    return places_.data + '/' + name;
}

}  // namespace tessmark
