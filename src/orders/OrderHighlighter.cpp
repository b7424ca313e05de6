/*
 * Colours the orders text line by line as it is edited. Each line first settles which unit it
 * belongs to and stores that number as its block state, where the next line picks it up; Qt runs
 * the following line again when a state changes, so a changed unit line reaches the lines below
 * it. The line is then cut into classed words and each class gets its format. The names are only
 * borrowed, so whoever sets them must keep them alive; without them the states are kept and
 * nothing is coloured.
 */
#include "orders/OrderHighlighter.h"

#include "controls/QtText.h"

#include <QFont>

namespace hq {

TOrderHighlighter::TOrderHighlighter(QTextDocument* document, TUnitOf unitOf)
    : QSyntaxHighlighter(document), unitOf_(std::move(unitOf)) {}

QTextCharFormat TOrderHighlighter::FormatOf(TWordClass c) {
    QTextCharFormat f;
    auto colour = [&](int r, int g, int b) { f.setForeground(QColor(r, g, b)); };
    switch (c) {
    case TWordClass::Order:
        colour(0, 0, 160);
        f.setFontWeight(QFont::Bold);
        break;
    case TWordClass::Structure:
    case TWordClass::Repeat:
        f.setFontWeight(QFont::Bold);
        break;
    case TWordClass::Keyword:
        colour(0, 0, 160);
        break;
    case TWordClass::Skill:
        colour(128, 0, 128);
        break;
    case TWordClass::Item:
        colour(0, 112, 112);
        break;
    case TWordClass::Object:
        colour(128, 64, 0);
        break;
    case TWordClass::Unit:
        colour(176, 80, 0);
        f.setFontWeight(QFont::Bold);
        break;
    case TWordClass::Direction:
        colour(0, 128, 64);
        break;
    case TWordClass::Number:
        colour(160, 0, 0);
        break;
    case TWordClass::Text:
        colour(96, 96, 96);
        break;
    case TWordClass::Comment:
        colour(128, 128, 128);
        f.setFontItalic(true);
        break;
    case TWordClass::RegionComment:
        colour(0, 128, 0);
        f.setFontWeight(QFont::Bold);
        break;
    case TWordClass::Unknown:
        colour(192, 0, 0);
        f.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        f.setUnderlineColor(QColor(192, 0, 0));
        break;
    case TWordClass::Plain:
        break;
    }
    return f;
}

void TOrderHighlighter::highlightBlock(const QString& text) {
    const std::string line = ToLatin1(text);
    const std::optional<int> selects = UnitLineNumber(line);
    const int num = selects ? *selects : previousBlockState();
    // Stored before the test of names_, so that the states are right even while there are no
    // names. A line starting with # is itself still read with the unit above, but hands -1 to the
    // lines after it.
    setCurrentBlockState(selects ? *selects : line.starts_with("#") ? -1 : num);
    if (!names_) return;
    const TUnit* unit = unitOf_ ? unitOf_(num) : nullptr;
    for (const TWordSpan& s : ClassifyLine(line, *names_, unit)) {
        QTextCharFormat f = FormatOf(s.Class);
        // A unit line is bold from end to end, its comment too.
        if (selects) f.setFontWeight(QFont::Bold);
        setFormat(static_cast<int>(s.Start), static_cast<int>(s.Length), f);
    }
}

} // namespace hq
