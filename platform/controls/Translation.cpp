#include "platform/controls/Translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

#include <memory>

namespace platform {

namespace {

// Our compiled translations, built into the program (qt_add_translations' resource prefix).
const QString kOwnTranslations = QStringLiteral(":/i18n");
const QString kOwnCatalogue = QStringLiteral("talvero_");
// Qt's own texts (an edit box's context menu): its base module's catalogue, from Debian's
// qt6-translations-l10n.
const QString kToolkitCatalogue = QStringLiteral("qtbase");

struct Loaded {
    std::string language;
    std::unique_ptr<QTranslator> own;
    std::unique_ptr<QTranslator> toolkit;
};

Loaded& loaded()
{
    static Loaded l;
    return l;
}

void unload()
{
    Loaded& l = loaded();
    if (l.own) QCoreApplication::removeTranslator(l.own.get());
    if (l.toolkit) QCoreApplication::removeTranslator(l.toolkit.get());
    l.own.reset();
    l.toolkit.reset();
    l.language.clear();
}

// "pt-BR", "pt_BR" and "pt" alike: the language alone.
std::string languageOf(const std::string& tag)
{
    return tag.substr(0, tag.find_first_of("-_"));
}

QString ownCatalogue(const std::string& language)
{
    return kOwnCatalogue + QString::fromStdString(language);
}

// A language is ours when the program carries its catalogue: translations/CMakeLists.txt lists them.
bool ours(const std::string& language)
{
    return !language.empty() &&
           QFile::exists(kOwnTranslations + QStringLiteral("/") + ownCatalogue(language) + QStringLiteral(".qm"));
}

} // namespace

std::string languageFor(const std::vector<std::string>& uiLanguages)
{
    // "C" and "POSIX" name no language.
    for (const std::string& ui : uiLanguages)
        if (ours(languageOf(ui))) return ui;
    return {};
}

void useLanguage(const std::string& tag)
{
    unload();
    const std::string language = languageOf(tag);
    if (!ours(language)) return;
    auto own = std::make_unique<QTranslator>();
    if (!own->load(ownCatalogue(language), kOwnTranslations)) return;
    Loaded& l = loaded();
    QCoreApplication::installTranslator(own.get());
    l.own = std::move(own);
    l.language = language;
    // Qt's catalogue for the same language, in the desktop's variant where Qt has one (pt_BR).
    auto toolkit = std::make_unique<QTranslator>();
    if (toolkit->load(QLocale(QString::fromStdString(tag)), kToolkitCatalogue, QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(toolkit.get());
        l.toolkit = std::move(toolkit);
    }
}

void chooseLanguage()
{
    std::vector<std::string> ui;
    for (const QString& s : QLocale::system().uiLanguages()) ui.push_back(s.toStdString());
    useLanguage(languageFor(ui));
}

const std::string& languageInUse()
{
    return loaded().language;
}

std::string translate(const char* context, const char* text)
{
    if (!text || !*text) return text ? text : "";
    // No catalogue loaded: the text as written, without the toolkit's look-up.
    if (!loaded().own) return text;
    return QCoreApplication::translate(context, text).toStdString();
}

std::string pictureInLanguage(const std::string& file)
{
    const std::string& language = loaded().language;
    const auto dot = file.rfind('.');
    if (language.empty() || dot == std::string::npos) return file;
    const std::string drawn = file.substr(0, dot) + "-" + language + file.substr(dot);
    return QFile::exists(QStringLiteral(":/") + QString::fromStdString(drawn)) ? drawn : file;
}

} // namespace platform
