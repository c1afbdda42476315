// Frame references of directive parameters: "<mask[%], code, size, size>" expands to the
// coordinate texts of the selected frames, placed at the position code's anchor. The texts are
// expressions written around the frame's own texts; the parameter's evaluation computes them.
#include "deck/TListFrame.h"

#include <QRegularExpression>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// One frame's texts and the sizes of the piece placed in it.
struct TPlacement {
    QString X, Y, W, H;  // the frame
    QString Width;       // w: the piece's width, "(...)"
    QString Height;      // h
    bool Percent = false;

    QString Value(const QString& text) const { return Percent ? text + u'%' : text; }
    QString Join(std::initializer_list<QString> values) const {
        QStringList texts;
        for (const QString& value : values) texts.append(Value(value));
        return texts.join(u',');
    }
};

// "P" + T, C or B (the row) + L, C or R (the column); empty for any other code.
QString PointOf(const TPlacement& place, QStringView code) {
    if (code.size() != 3 || code[0] != u'P') return {};
    QString x, y;
    switch (code[1].unicode()) {
        case u'T': y = place.Y; break;
        case u'C': y = u'(' + place.Y + u'+' + place.H + QStringLiteral("/2)"); break;
        case u'B': y = u'(' + place.Y + u'+' + place.H + u')'; break;
        default: return {};
    }
    switch (code[2].unicode()) {
        case u'L': x = place.X; break;
        case u'C': x = u'(' + place.X + u'+' + place.W + QStringLiteral("/2)"); break;
        case u'R': x = u'(' + place.X + u'+' + place.W + u')'; break;
        default: return {};
    }
    return place.Join({x, y});
}

// The triangles and edges of groups 5 and 6, as the points they join.
QString ShapePoints(const TPlacement& place, const QString& code) {
    static const std::map<QString, std::vector<const char16_t*>> shapes = {
        {"HTL", {u"PTL", u"PTR", u"PBL"}}, {"HTR", {u"PTL", u"PTR", u"PBR"}}, {"HBL", {u"PTL", u"PBL", u"PBR"}},
        {"HBR", {u"PTR", u"PBL", u"PBR"}}, {"TTL", {u"PTL", u"PCR", u"PBC"}}, {"TTC", {u"PTC", u"PBR", u"PBL"}},
        {"TTR", {u"PTR", u"PBC", u"PCL"}}, {"TCL", {u"PCL", u"PTR", u"PBR"}}, {"TCR", {u"PCR", u"PBL", u"PTL"}},
        {"TBL", {u"PBL", u"PTC", u"PCR"}}, {"TBC", {u"PBC", u"PTR", u"PTL"}}, {"TBR", {u"PBR", u"PCL", u"PTC"}},
        {"ET", {u"PTL", u"PTR"}},          {"EB", {u"PBL", u"PBR"}},          {"EL", {u"PTL", u"PBL"}},
        {"ER", {u"PTR", u"PBR"}},          {"ED", {u"PTL", u"PBR"}},          {"EG", {u"PBL", u"PTR"}},
    };
    const auto shape = shapes.find(code);
    if (shape == shapes.end()) return {};
    QStringList points;
    for (const char16_t* point : shape->second) points.append(PointOf(place, point));
    return points.join(u',');
}

// Group 1: a piece of the given width and height at one of nine anchors.
QString AnchoredPiece(const TPlacement& p, const QString& code) {
    const QString left = p.X, centre = u'(' + p.X + QStringLiteral("+(") + p.W + u'-' + p.Width + QStringLiteral(")/2)"),
                  right = u'(' + p.X + u'+' + p.W + u'-' + p.Width + u')';
    const QString top = p.Y, middle = u'(' + p.Y + QStringLiteral("+(") + p.H + u'-' + p.Height + QStringLiteral(")/2)"),
                  bottom = u'(' + p.Y + u'+' + p.H + u'-' + p.Height + u')';
    const QString x = code[1] == u'L' ? left : code[1] == u'C' ? centre : right;
    const QString y = code[0] == u'T' ? top : code[0] == u'C' ? middle : bottom;
    return p.Join({x, y, p.Width, p.Height});
}

// In every "digits%%" of a size, the percentage of the frame's dimension, from the last to the
// first; each replacement wraps the whole size in parentheses once more.
QString ResolveFramePercentages(QString size, const QString& dimension) {
    if (size.isEmpty()) return size;
    static const QRegularExpression percent(QStringLiteral("\\d*%%"));
    std::vector<QRegularExpressionMatch> matches;
    for (auto iterator = percent.globalMatch(size); iterator.hasNext();) matches.push_back(iterator.next());
    // Each replacement puts one "(" in front, which moves the earlier matches one place on.
    qsizetype shift = 0;
    for (auto match = matches.rbegin(); match != matches.rend(); ++match, ++shift) {
        const QString digits = match->captured().chopped(2);
        const QString before = size.left(match->capturedStart() + shift);
        const QString after = size.mid(match->capturedEnd() + shift);
        size = u'(' + before + QStringLiteral("((") + dimension + QStringLiteral(")*") + digits + QStringLiteral(")/100") +
               after + u')';
    }
    return size;
}

// The sizes a code's group takes from the reference's items 3 and 4; with fewer items the sizes
// of the previous frame stay.
void TakeSizes(int group, const QStringList& items, QString& width, QString& height, QString& secondPoint) {
    auto wrapped = [](const QString& item) { return u'(' + item + u')'; };
    if (group == 1 && items.size() >= 4) {
        width = wrapped(items[2]);
        height = wrapped(items[3]);
    } else if (group == 2 && items.size() >= 3) {
        width = wrapped(items[2]);
        height.clear();
    } else if (group == 3 && items.size() >= 3) {
        width.clear();
        height = wrapped(items[2]);
    } else if (group >= 4) {
        width.clear();
        height.clear();
        if (group == 4 && items.size() >= 3) secondPoint = items[2].trimmed().toUpper();
    }
}

// Groups 2 and 3: full-height and full-width pieces, the snapped ones stacking on the frame's
// sides.
QString BandPiece(TListFrame& list, const TFrame& frame, TPlacement& p, const QString& code) {
    const QString& name = frame.Name;
    if (code == u"TW") list.AccumulateSnap(name, p.Height, SnapTop);
    if (code == u"BW") list.AccumulateSnap(name, p.Height, SnapBottom);
    if (code == u"HL") list.AccumulateSnap(name, p.Width, SnapLeft);
    if (code == u"HR") list.AccumulateSnap(name, p.Width, SnapRight);
    if (code == u"TW") return p.Join({p.X, p.Y, p.W, p.Height});
    if (code == u"CW")
        return p.Join({p.X, u'(' + p.Y + QStringLiteral("+(") + p.H + u'-' + p.Height + QStringLiteral(")/2)"), p.W, p.Height});
    if (code == u"BW") return p.Join({p.X, u'(' + p.Y + u'+' + p.H + u'-' + p.Height + u')', p.W, p.Height});
    if (code == u"HL") return p.Join({p.X, p.Y, p.Width, p.H});
    if (code == u"HC")
        return p.Join({u'(' + p.X + QStringLiteral("+(") + p.W + u'-' + p.Width + QStringLiteral(")/2)"), p.Y, p.Width, p.H});
    if (code == u"HR") return p.Join({u'(' + p.X + u'+' + p.W + u'-' + p.Width + u')', p.Y, p.Width, p.H});
    // A size of 0 takes what the snapped pieces left of the frame.
    if ((code == u"TS" || code == u"BS") && p.Height == u"(0)")
        p.Height = list.SnapRemaining(name, p.H, code == u"TS" ? SnapTop : SnapBottom);
    if ((code == u"SL" || code == u"SR") && p.Width == u"(0)")
        p.Width = list.SnapRemaining(name, p.W, code == u"SL" ? SnapLeft : SnapRight);
    if (code == u"TS") {
        const QString top = list.AccumulateSnap(name, p.Height, SnapTop);
        return p.Join({p.X, u'(' + p.Y + u'+' + top + u')', p.W, p.Height});
    }
    if (code == u"BS") {
        const QString bottom = list.AccumulateSnap(name, p.Height, SnapBottom);
        return p.Join({p.X, u'(' + p.Y + u'+' + p.H + u'-' + bottom + u')', p.W, p.Height});
    }
    if (code == u"SL") {
        const QString left = list.AccumulateSnap(name, p.Width, SnapLeft);
        return p.Join({u'(' + p.X + u'+' + left + u')', p.Y, p.Width, p.H});
    }
    const QString right = list.AccumulateSnap(name, p.Width, SnapRight);
    return p.Join({u'(' + p.X + u'+' + p.W + u'-' + right + u')', p.Y, p.Width, p.H});
}

QString PlacedText(TListFrame& list, const TFrame& frame, TPlacement& place, const QString& code, int group,
                   const QString& secondPoint) {
    switch (group) {
        case 1: return AnchoredPiece(place, code);
        case 2:
        case 3: return BandPiece(list, frame, place, code);
        case 4: {
            QString point = PointOf(place, code);
            if (!secondPoint.isEmpty()) point += u',' + PointOf(place, secondPoint);
            return point;
        }
        case 5:
        case 6: return ShapePoints(place, code);
        default: return place.Join({place.X, place.Y, place.W, place.H});
    }
}

// "<" x "," y "," w "," h ">" in place of the name: a frame of its own, not in the list.
bool IsInlineFrame(const QStringList& items) {
    return items.size() > 4 && items[0].startsWith(u'<') && items[3].endsWith(u'>');
}

}  // namespace

// reference -> (mask ["%"] | "<" x "," y "," w "," h ">") ["," code ["," size ["," size]]]
QStringList TListFrame::ExpandReference(const QString& reference, bool withNames, TarCounters& counters,
                                        const TLabelList* labels, TScriptContext& script) {
    QStringList items = SplitCommaText(reference);
    if (items.isEmpty()) return {};
    std::vector<const TFrame*> selected;
    std::vector<int> indexes;
    bool percent = false;
    bool consumes = false;
    std::optional<TFrame> inlineFrame;
    if (IsInlineFrame(items)) {
        inlineFrame.emplace(QStringLiteral("temp"), items[0].mid(1), items[1], items[2], items[3].chopped(1), QString());
        items = QStringList{QStringLiteral("TEMP")} + items.mid(4);
        selected.push_back(&*inlineFrame);
    } else {
        QString mask = items[0].toUpper();
        if (mask.contains(u'|')) mask = ExpandSequence(QString(), mask, counters.CardNumber, false);
        if (mask.endsWith(u'%')) {
            percent = true;
            mask.chop(1);
        }
        consumes = mask.contains(u'!');
        indexes = SelectByMask(mask, counters, labels, script);
        for (const int index : indexes) selected.push_back(&GetFrame(index));
    }

    const QString code = items.size() > 1 ? items[1].trimmed().toUpper() : QString();
    const int group = FrameInfoGroup(code);
    QString width, height, secondPoint;
    QStringList entries;
    for (const TFrame* frame : selected) {
        TakeSizes(group, items, width, height, secondPoint);
        TPlacement place{frame->Left, frame->Top, frame->Width, frame->Height,
                         ResolveFramePercentages(width, frame->Width), ResolveFramePercentages(height, frame->Height),
                         percent};
        QString entry = PlacedText(*this, *frame, place, code, group, secondPoint);
        if (withNames) entry += u'¦' + frame->Name;
        entries.append(entry);
    }
    if (consumes) DeleteIndexes(std::move(indexes));
    return entries;
}

}  // namespace tavomir
