#include "ui/Fonts.h"

#include <QStringList>

namespace ui {

void InstallFontSubstitutes()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    const QString sans = QStringLiteral("Liberation Sans");
    QFont::insertSubstitution(QStringLiteral("Arial"), sans);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitution(QStringLiteral("Helvetica"), sans);
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

QFont MakePixelFont(const QString& name, int pixelSize, bool bold, bool italic)
{
    InstallFontSubstitutes();
    // Asked for by the installed look-alike's own name: under a name no
    // installed font has, the font database first has every font sorted
    // for a fallback, which costs milliseconds per family.
    QFont f(QFont::substitute(name));
    f.setPixelSize(pixelSize > 0 ? pixelSize : 1);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

}  // namespace ui
