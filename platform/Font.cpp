/*
 * Turns a TFont into a QFont, replacing two Windows family names with substitutes and passing any
 * other name through to Qt. The substitute for MS Sans Serif is looked up on first use and kept
 * for the life of the process.
 */
#include "platform/Font.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>

namespace platform {

namespace {

QString dialogFamily()
{
    static const QString family = [] {
        const QString wine = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
        if (QFile::exists(wine)) {
            // A font that fails to load gives id -1 and an empty family list, which leads to
            // DejaVu Sans.
            const int id = QFontDatabase::addApplicationFont(wine);
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            if (!families.isEmpty()) return families.front();
        }
        return QStringLiteral("DejaVu Sans");
    }();
    return family;
}

} // namespace

QFont toQFont(const TFont& f)
{
    QFont q;
    if (f.name == "MS Sans Serif") q.setFamily(dialogFamily());
    else if (f.name == "Arial") q.setFamily(QStringLiteral("Liberation Sans"));
    else q.setFamily(QString::fromStdString(f.name));
    // A negative height is the character height in pixels; a positive one includes the internal leading.
    q.setPixelSize(f.height < 0 ? -f.height : (f.height * 4 + 2) / 5);
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setStyleStrategy(QFont::PreferAntialias);
    q.setHintingPreference(QFont::PreferFullHinting);
    return q;
}

} // namespace platform
