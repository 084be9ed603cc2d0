#include "platform/controls/DialogUnits.h"

#include <QFontMetrics>
#include <QStringList>

namespace platform {

namespace {

bool IsFixedPitchFace(const std::string& face) {
    return face.starts_with("Courier") || face == "Fixedsys" || face == "Terminal";
}

} // namespace

QFont DialogFont(const std::string& face, int points) {
    if (IsFixedPitchFace(face))
        return FixedPitchFont(points);
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Noto Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(points + 1);
    return font;
}

QFont FixedPitchFont(int points) {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono"),
                      QStringLiteral("Noto Sans Mono"), QStringLiteral("Monospace")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPointSize(points + 1);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average over the alphabet, rounded the way the old dialog manager rounded it.
    const int alphabet = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_averageCharWidth = (alphabet / 26 + 1) / 2;
    m_charHeight = metrics.height();
}

int DialogUnits::toPixelsX(int dialogUnits) const {
    return dialogUnits * m_averageCharWidth / 4;
}

int DialogUnits::toPixelsY(int dialogUnits) const {
    return dialogUnits * m_charHeight / 8;
}

QRect DialogUnits::toPixels(const platform::DialogRect& rect) const {
    return {toPixelsX(rect.x), toPixelsY(rect.y), toPixelsX(rect.width), toPixelsY(rect.height)};
}

} // namespace platform
