// The fixture of the virtual table's tests: a deck of twelve green cards of 600 x 900 pixels,
// validated with the test's DECK and TOKEN lines and built, and a table of 1000 x 800 pixels on
// it whose random choices are seeded.
#pragma once

#include <QTemporaryDir>

#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "render/BuildTestDeck.h"
#include "table/TTableModel.h"

namespace tavomir {

class TTableFixture : public TBuildTestDeck {
protected:
    TTableFixture() {
        RegisterBuildServices(Executors, Steps, Log);
        Model.SetView(TTableView{1000, 800, 17, 17});
        Model.Random().Seed(7);
    }

    // Validates and builds the cards with the table's lines, and lays the table out.
    void BuildAndReset(const QStringList& tableLines, int cards = 12) {
        const QString script = QStringLiteral("CARDS=%1\nCARDSIZE=6,9\nDPI=254\nCANVASSIZE=10,8\n").arg(cards) +
                               QStringLiteral("RECTANGLE=\"1-%1\",0,0,6,9,#00FF00\n").arg(cards) +
                               tableLines.join(u'\n');
        Engine.ValidateDeck(Deck, script, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.Border().BorderType = 3;
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
        ASSERT_EQ(Deck.CardStore().GetRecordCount(), cards) << LogText().toStdString();
        Model.SetDeck(&Deck);
        Model.ResetTable(Engine.TableRecords());
    }

    std::vector<TTableObject*> ObjectsOf(TTableObjectKind kind) const {
        std::vector<TTableObject*> found;
        for (const auto& object : Model.Objects())
            if (object->Kind() == kind) found.push_back(object.get());
        return found;
    }

    // A picture file of one colour in the test's folder.
    QString ColourFile(const QString& name, QRgb colour) {
        QImage picture(20, 20, QImage::Format_ARGB32);
        picture.fill(colour);
        const QString path = Folder.filePath(name);
        picture.save(path);
        return path;
    }

    // Frames <prefix>1 to <prefix>n on the canvas of 10 x 8 cm: 1 x 2 cm each, 2 cm apart from
    // x 2 cm on, at y 1 cm (or the y given).
    void StoreFrames(const QString& prefix, int count, double yCm = 1) {
        for (int frame = 1; frame <= count; ++frame)
            Deck.StoreFrame(prefix + QString::number(frame), QString::number(frame * 2), QString::number(yCm),
                            QStringLiteral("1"), QStringLiteral("2"), false, QString());
    }

    // The centre of such a frame on the surface of 983 x 783 pixels the canvas fills.
    static QPointF FrameCentre(int frame, double yCm = 1) {
        return {983 * (frame * 2 + 0.5) / 10, 783 * (yCm + 1) / 8};
    }

    // A token of 20 x 20 pixels centred on the point, moving on the frames with the rules.
    TTableObject& TokenAt(QPointF centre, const QString& frames, const QString& rules = {}, int value = 1) {
        TTokenObjectSpec spec;
        spec.Place = QRect(qRound(centre.x() - 10), qRound(centre.y() - 10), 20, 20);
        spec.Formula = QString::number(value);
        spec.Frames = frames;
        spec.Rules = rules;
        return *Model.AddTokenObject(spec);
    }

    QTemporaryDir Folder;
    TTableModel Model;
};

}  // namespace tavomir
