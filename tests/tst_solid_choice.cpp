// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing the solid through the real window: the menu "Teleso", the cuboid's dialog, the new-task button
// that names the solid, undo and redo across solids, the view fitted to each solid, the message of a solid
// without the enabled task kinds, and the choice kept for the next start (or overridden by --solid).
#include "test_main.h"
#include "solid_kinds.h"
#include "metatypes.h"
#include "modal_answers.h"
#include "window_fixture.h"

#include "app/cuboid_dialog.h"
#include "construction/construction.h"
#include "geometry/line.h"
#include "instructions/instruction_window.h"
#include "scene/scene.h"
#include "settings/preferences.h"
#include "tutor/tutor.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <cmath>

namespace {
const QByteArray kChoiceAutoTask("\x0f\x01", 2);

QAction* solidItem(const WindowFixture& w, const QString& name) {
    auto* item = w.control<QAction>(qPrintable(name));
    if (!item)
        qWarning("no menu item %s", qPrintable(name));
    return item;
}

// The names of the checked items of the menu "Teleso".
QStringList checkedSolidItems(const WindowFixture& w) {
    QStringList checked;
    for (SolidKind kind : solidKinds()) {
        const QString name = QStringLiteral("solid_%1").arg(QLatin1String(kind->name));
        if (w.control<QAction>(qPrintable(name))->isChecked())
            checked << name;
    }
    return checked;
}

// Answers the cuboid's dialog: notes the lengths it offers, types new ones (unless empty) and presses button.
ModalAnswers::Answer cuboidAnswer(const std::array<double, 3>& lengths, const QString& button,
                                  std::array<double, 3>* offered = nullptr) {
    return [=](QWidget* dialog) {
        const char* names[3] = {"abSpinBox", "bcSpinBox", "aeSpinBox"};
        for (size_t i = 0; i < 3; ++i) {
            auto* box = dialog->findChild<QDoubleSpinBox*>(names[i]);
            QVERIFY2(box, names[i]);
            if (offered)
                (*offered)[i] = box->value();
            box->setValue(lengths[i]);
        }
        ModalAnswers::clickButton(button)(dialog);
    };
}

void choose(WindowFixture& w, const QString& item, const std::array<double, 3>& cuboid = {24, 16, 12}) {
    if (item == QLatin1String("solid_kvader")) {
        ModalAnswers answers({cuboidAnswer(cuboid, QStringLiteral("OK"))});
        solidItem(w, item)->trigger();
        QCOMPARE(answers.answered(), 1);
        return;
    }
    solidItem(w, item)->trigger();
}

// Whether the scene draws exactly the edges of the construction's solid, each between its two vertices.
bool drawsSolidEdges(const WindowFixture& w) {
    const Scene& scene = *w.form->scene();
    const Solid& solid = w.form->document().construction().solid();
    std::vector<std::pair<Vector3, Vector3>> drawn;
    for (int i = 0; i < scene.objects().lineCount(); ++i)
        if (scene.objects().line(i).kind == DrawnLine::Kind::Edge)
            drawn.emplace_back(scene.objects().line(i).line->a(), scene.objects().line(i).line->b());
    if (int(drawn.size()) != solid.edgeCount())
        return false;
    const auto near = [](Vector3 p, Vector3 q) { return distance(p, q) < 1e-9; };
    for (const Solid::Edge& e : solid.edges()) {
        const Vector3 a = solid.vertex(e[0]);
        const Vector3 b = solid.vertex(e[1]);
        if (std::none_of(drawn.begin(), drawn.end(), [&](const auto& d) {
                return (near(d.first, a) && near(d.second, b)) || (near(d.first, b) && near(d.second, a));
            }))
            return false;
    }
    return true;
}

// The given points lie on the construction's solid.
bool taskOnSolid(const WindowFixture& w) {
    const Construction& c = w.form->document().construction();
    if (c.givenCount() != 3)
        return false;
    for (int p = 0; p < 3; ++p) {
        double nearest = INFINITY;
        for (const Solid::Edge& e : c.solid().edges())
            nearest = std::min(nearest, Segment(c.solid().vertex(e[0]), c.solid().vertex(e[1]))
                                            .distanceTo(c.sectionPoint(p).position));
        if (nearest > 1e-6)
            return false;
    }
    return true;
}

// How far the solid reaches from the picture's centre, in pixels.
double reachInPicture(const WindowFixture& w) {
    const Projection& view = w.form->scene()->view().projection();
    double reach = 0;
    for (const Vector3& v : w.form->document().construction().solid().vertices())
        reach = std::max(reach, distance(view.toScreen(v), view.origin));
    return reach;
}
} // namespace

class tst_SolidChoice : public QObject {
    Q_OBJECT
  private slots:
    void chooseFromMenu_data();
    void chooseFromMenu();
    void undoRedoAcrossSolids_data();
    void undoRedoAcrossSolids();
    void cuboidAccepted();
    void cuboidCancelled();
    void cuboidLengthOutOfRange_data();
    void cuboidLengthOutOfRange();
    void largeCuboidFits();
    void noEnabledKindOnSolid_data();
    void noEnabledKindOnSolid();
    void rememberedAtNextStart();
    void textsNameTheSolid_data();
    void textsNameTheSolid();
    void damagedChoice_data();
    void damagedChoice();
};

void tst_SolidChoice::chooseFromMenu_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<SolidKind>("kind");
    QTest::addColumn<int>("edges");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("hint");
    QTest::newRow("cube") << "solid_kocka" << kindNamed("kocka") << 12 << "Nová kocka"
                          << "Zmazať všetko okrem kocky (Ctrl+N)";
    QTest::newRow("cuboid") << "solid_kvader" << kindNamed("kvader") << 12 << "Nový kváder"
                            << "Zmazať všetko okrem kvádra (Ctrl+N)";
    QTest::newRow("triangular prism") << "solid_hranol3" << kindNamed("hranol3") << 9 << "Nový hranol"
                                      << "Zmazať všetko okrem hranola (Ctrl+N)";
    QTest::newRow("hexagonal prism") << "solid_hranol6" << kindNamed("hranol6") << 18 << "Nový hranol"
                                     << "Zmazať všetko okrem hranola (Ctrl+N)";
    QTest::newRow("pyramid") << "solid_ihlan" << kindNamed("ihlan") << 8 << "Nový ihlan"
                             << "Zmazať všetko okrem ihlana (Ctrl+N)";
    QTest::newRow("tetrahedron") << "solid_stvorsten" << kindNamed("stvorsten") << 6 << "Nový štvorsten"
                                 << "Zmazať všetko okrem štvorstena (Ctrl+N)";
    QTest::newRow("pentagonal prism") << "solid_hranol5" << kindNamed("hranol5") << 15 << "Nový hranol"
                                      << "Zmazať všetko okrem hranola (Ctrl+N)";
    QTest::newRow("triangular pyramid") << "solid_ihlan3" << kindNamed("ihlan3") << 6 << "Nový ihlan"
                                        << "Zmazať všetko okrem ihlana (Ctrl+N)";
    QTest::newRow("hexagonal pyramid") << "solid_ihlan6" << kindNamed("ihlan6") << 12 << "Nový ihlan"
                                       << "Zmazať všetko okrem ihlana (Ctrl+N)";
    QTest::newRow("frustum") << "solid_zrezany" << kindNamed("zrezany") << 12 << "Nový zrezaný ihlan"
                             << "Zmazať všetko okrem zrezaného ihlana (Ctrl+N)";
}

// Each item starts a new task on its solid, as one step named after it; the new-task button then names the
// solid and starts its next task on the same solid; the solid fills the picture about as the cube does.
void tst_SolidChoice::chooseFromMenu() {
    QFETCH(QString, item);
    QFETCH(SolidKind, kind);
    QFETCH(int, edges);
    QFETCH(QString, caption);
    QFETCH(QString, hint);
    WindowFixture w(kChoiceAutoTask);
    const double cubeReach = reachInPicture(w);
    const int steps = w.form->document().undoStack()->count();

    choose(w, item);

    const Construction& c = w.form->document().construction();
    QVERIFY(c.solid().shape());
    QCOMPARE(*c.solid().shape(), SolidShape::defaultOf(kind));
    QCOMPARE(c.solid().edgeCount(), edges);
    QVERIFY(drawsSolidEdges(w));
    QVERIFY(taskOnSolid(w));
    QCOMPARE(checkedSolidItems(w), QStringList{item});
    auto* button = w.control<QToolButton>("newCubeButton");
    // On one line, or on two where one would not fit ("Nový zrezaný ihlan").
    QCOMPARE(QString(button->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')), caption);
    QVERIFY(button->text().count(QLatin1Char('\n')) <= 1);
    QCOMPARE(button->toolTip(), hint);
    // The whole caption, not an elided one, fits inside the button's frame.
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    for (const QString& line : button->text().split(QLatin1Char('\n')))
        QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(line) <= button->width() - 2 * frame,
                 qPrintable(line));
    QCOMPARE(w.form->document().undoStack()->count(), steps + 1);
    QCOMPARE(w.form->document().undoStack()->undoText(), caption);
    const double reach = reachInPicture(w);
    QVERIFY2(reach > 0.8 * cubeReach && reach < 1.25 * cubeReach,
             qPrintable(QString::number(reach / cubeReach)));

    const Construction before = w.form->document().construction();
    w.clickButton("newCubeButton");
    QCOMPARE(w.form->document().construction().solid(), before.solid());
    QVERIFY(!(w.form->document().construction() == before)); // another task
    QVERIFY(taskOnSolid(w));
    QCOMPARE(w.form->document().undoStack()->undoText(), caption);
}

void tst_SolidChoice::undoRedoAcrossSolids_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("caption");
    // The cuboid has as many edges as the cube: only their places tell the two apart.
    QTest::newRow("to the cuboid") << "solid_kvader"
                                   << "Nový kváder";
    QTest::newRow("to the tetrahedron") << "solid_stvorsten"
                                        << "Nový štvorsten";
}

// Undo brings back the old solid with its construction, its edges in the scene, its view, its menu item and
// caption; redo the new one.
void tst_SolidChoice::undoRedoAcrossSolids() {
    QFETCH(QString, item);
    QFETCH(QString, caption);
    WindowFixture w(kChoiceAutoTask);
    w.clickButton("solveAllButton"); // the cube's construction, to be given back whole
    const Construction onCube = w.form->document().construction();
    const double cubeReach = reachInPicture(w);

    choose(w, item, {30, 20, 10});
    const Construction onOther = w.form->document().construction();
    const double otherReach = reachInPicture(w);

    w.form->document().undoStack()->undo();
    QCOMPARE(w.form->document().construction(), onCube);
    QVERIFY(drawsSolidEdges(w));
    QCOMPARE(reachInPicture(w), cubeReach);
    QCOMPARE(checkedSolidItems(w), QStringList{"solid_kocka"});
    QCOMPARE(w.control<QToolButton>("newCubeButton")->text(), QStringLiteral("Nová kocka"));
    QCOMPARE(w.form->document().undoStack()->redoText(), caption);

    w.form->document().undoStack()->redo();
    QCOMPARE(w.form->document().construction(), onOther);
    QVERIFY(drawsSolidEdges(w));
    QCOMPARE(reachInPicture(w), otherReach);
    QCOMPARE(checkedSolidItems(w), QStringList{item});
    QCOMPARE(w.control<QToolButton>("newCubeButton")->text(), caption);
}

// The lengths typed are the cuboid's, kept with its tasks and offered again by the next dialog.
void tst_SolidChoice::cuboidAccepted() {
    WindowFixture w(kChoiceAutoTask);
    std::array<double, 3> offered{};
    {
        ModalAnswers answers({cuboidAnswer({30, 20.5, 10}, QStringLiteral("OK"), &offered)});
        solidItem(w, "solid_kvader")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    QCOMPARE(offered, (std::array<double, 3>{24, 16, 12}));
    const SolidShape typed{kindNamed("kvader"), {30, 20.5, 10}};
    QCOMPARE(*w.form->document().construction().solid().shape(), typed);
    QVERIFY(drawsSolidEdges(w));
    QVERIFY(taskOnSolid(w));

    w.clickButton("newCubeButton");
    QCOMPARE(*w.form->document().construction().solid().shape(), typed);

    solidItem(w, "solid_kocka")->trigger();
    {
        ModalAnswers answers({cuboidAnswer({30, 20.5, 10}, QStringLiteral("Zrušiť"), &offered)});
        solidItem(w, "solid_kvader")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    QCOMPARE(offered, typed.dimensions);
}

// "Zrušiť" changes nothing: the construction, the history and the checked item stay.
void tst_SolidChoice::cuboidCancelled() {
    WindowFixture w(kChoiceAutoTask);
    solidItem(w, "solid_ihlan")->trigger();
    const Construction before = w.form->document().construction();
    const int steps = w.form->document().undoStack()->count();
    {
        ModalAnswers answers({cuboidAnswer({50, 50, 50}, QStringLiteral("Zrušiť"))});
        solidItem(w, "solid_kvader")->trigger();
        QCOMPARE(answers.answered(), 1);
    }
    QCOMPARE(w.form->document().construction(), before);
    QCOMPARE(w.form->document().undoStack()->count(), steps);
    QCOMPARE(checkedSolidItems(w), QStringList{"solid_ihlan"});
    QCOMPARE(w.control<QToolButton>("newCubeButton")->text(), QStringLiteral("Nový ihlan"));
    QVERIFY(Preferences(w.options.preferencesFile).solid().kind == kindNamed("ihlan"));
}

// The largest flat cuboid lies whole in the picture, also after NORM.
void tst_SolidChoice::largeCuboidFits() {
    WindowFixture w(kChoiceAutoTask);
    choose(w, "solid_kvader", {100, 100, 10});
    const auto inPicture = [&w] {
        const Projection& view = w.form->scene()->view().projection();
        for (const Vector3& v : w.form->document().construction().solid().vertices()) {
            const Vector2 p = view.toScreen(v);
            if (p.x < 0 || p.y < 0 || p.x > view.maxX || p.y > view.maxY)
                return false;
        }
        return true;
    };
    QVERIFY(inPicture());
    w.form->scene()->view().zoomStep(1);
    w.form->scene()->view().zoomStep(1);
    w.clickButton("normButton");
    QVERIFY(inPicture());
}

void tst_SolidChoice::noEnabledKindOnSolid_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("message");
    QTest::newRow("only parallels, which a tetrahedron cannot have")
        << "solid_stvorsten" << QByteArray("\x02\x01", 2)
        << "Toto teleso nemá žiadnu zo zapnutých možností zadania\n"
           "Má len: „Stačí spojiť“, „Je nutné predlžovať hranu“. Zadajte body ručne, alebo zmeňte nastavenia";
    QTest::newRow("all kinds off") << "solid_stvorsten" << QByteArray("\x00\x01", 2)
                                   << "Všetky možnosti zadania sú vypnuté\n"
                                      "Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia";
    QTest::newRow("parallels and skew edges, which a triangular pyramid cannot have")
        << "solid_ihlan3" << QByteArray("\x0a\x01", 2)
        << "Toto teleso nemá žiadnu zo zapnutých možností zadania\n"
           "Má len: „Stačí spojiť“, „Je nutné predlžovať hranu“. Zadajte body ručne, alebo zmeňte nastavenia";
    QTest::newRow("only parallels, which a hexagonal pyramid cannot have")
        << "solid_ihlan6" << QByteArray("\x02\x01", 2)
        << "Toto teleso nemá žiadnu zo zapnutých možností zadania\n"
           "Má len: „Stačí spojiť“, „Je nutné predlžovať hranu“, „Žiadne 2 body nie sú v jednej stene“. "
           "Zadajte body ručne, alebo zmeňte nastavenia";
}

// No task on a pyramid or a tetrahedron: the message tells whether the solid lacks the enabled kinds or all
// are off.
void tst_SolidChoice::noEnabledKindOnSolid() {
    QFETCH(QString, item);
    QFETCH(QByteArray, settings);
    QFETCH(QString, message);
    WindowFixture w(settings);
    solidItem(w, item)->trigger();
    QCOMPARE(w.form->document().construction().givenCount(), 0);
    const QString shown = w.shownText();
    for (const QString& line : message.split('\n'))
        QVERIFY2(shown.contains(line), qPrintable(shown));
    QVERIFY(w.control<QToolButton>("taskButton")->isEnabled());
}

// The next start is on the solid chosen last, a cuboid with its lengths; --solid overrides it for one run.
void tst_SolidChoice::rememberedAtNextStart() {
    WindowFixture w(kChoiceAutoTask);
    solidItem(w, "solid_ihlan")->trigger();
    w.startAgain();
    QCOMPARE(*w.form->document().construction().solid().shape(), defaultShape("ihlan"));
    QVERIFY(drawsSolidEdges(w));
    QVERIFY(taskOnSolid(w));
    QCOMPARE(checkedSolidItems(w), QStringList{"solid_ihlan"});
    QCOMPARE(w.control<QToolButton>("newCubeButton")->text(), QStringLiteral("Nový ihlan"));

    const SolidShape cuboid{kindNamed("kvader"), {40, 30, 20}};
    choose(w, "solid_kvader", cuboid.dimensions);
    w.startAgain();
    QCOMPARE(*w.form->document().construction().solid().shape(), cuboid);

    w.options.solid = kindNamed("stvorsten");
    w.startAgain();
    QCOMPARE(*w.form->document().construction().solid().shape(), defaultShape("stvorsten"));
    QCOMPARE(checkedSolidItems(w), QStringList{"solid_stvorsten"});
    w.options.solid = kindNamed("kvader"); // the cuboid's lengths are the remembered ones
    w.startAgain();
    QCOMPARE(*w.form->document().construction().solid().shape(), cuboid);

    w.options.solid.reset();
    w.startAgain();
    QCOMPARE(*w.form->document().construction().solid().shape(), cuboid);
}

void tst_SolidChoice::damagedChoice_data() {
    QTest::addColumn<QByteArray>("entries");
    QTest::addColumn<SolidShape>("start");
    const SolidShape cuboid = defaultShape("kvader");
    QTest::newRow("an unknown solid") << QByteArray("kind=koleso\n") << SolidShape{};
    QTest::newRow("a cuboid too long")
        << QByteArray("kind=kvader\ncuboidAB=500\ncuboidBC=10\ncuboidAE=10\n") << cuboid;
    QTest::newRow("a cuboid's length missing")
        << QByteArray("kind=kvader\ncuboidAB=30\ncuboidBC=10\n") << cuboid;
    QTest::newRow("a length that is no number")
        << QByteArray("kind=kvader\ncuboidAB=30\ncuboidBC=10\ncuboidAE=x\n") << cuboid;
}

// A preferences file edited by hand starts the program on a school solid, never on a broken one.
void tst_SolidChoice::damagedChoice() {
    QFETCH(QByteArray, entries);
    QFETCH(SolidShape, start);
    WindowFixture w(kChoiceAutoTask);
    w.form.reset();
    QFile file(w.options.preferencesFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("[solid]\n" + entries);
    file.close();
    w.startAgain();
    QCOMPARE(*w.form->document().construction().solid().shape(), start);
    QVERIFY(drawsSolidEdges(w));
}

void tst_SolidChoice::textsNameTheSolid_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("parallelFaces");
    QTest::newRow("cube") << "solid_kocka"
                          << "Nová kocka" << true;
    QTest::newRow("triangular prism") << "solid_hranol3"
                                      << "Nový hranol" << true;
    QTest::newRow("pyramid") << "solid_ihlan"
                             << "Nový ihlan" << false;
    QTest::newRow("tetrahedron") << "solid_stvorsten"
                                 << "Nový štvorsten" << false;
}

// The Slovak texts, written for the cube, stay as written on it; on another solid they speak of the solid
// ("telesa"), name its own new-task button and say which tasks it cannot have.
void tst_SolidChoice::textsNameTheSolid() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(bool, parallelFaces);
    WindowFixture w;
    choose(w, item);
    const InstructionWindow& texts = *w.form->instructionWindow();
    QStringList all = texts.generalText();
    for (int n = 0; n < InstructionWindow::kTextCount; ++n)
        all << texts.situationText(n);
    const QString shown = all.join(QLatin1Char('\n'));
    const bool cube = item == QLatin1String("solid_kocka");
    QCOMPARE(shown.contains(QLatin1String("kock")), cube);
    QCOMPARE(shown.contains(QLatin1String("telesa")), !cube);
    QVERIFY(texts.situationText(int(SituationText::Complete)).join(QLatin1Char(' ')).contains(button));
    QCOMPARE(texts.situationText(int(SituationText::Options))
                 .join(QLatin1Char(' '))
                 .contains(QStringLiteral("nemá rovnobežné steny")),
             !parallelFaces);
    // Back on the cube, every word as written.
    choose(w, QStringLiteral("solid_kocka"));
    QVERIFY(w.form->instructionWindow()
                ->situationText(int(SituationText::Complete))
                .join(QLatin1Char(' '))
                .contains(QStringLiteral("Rez kocky je hotový.")));
}

TOVMAR_TEST_MAIN(tst_SolidChoice)
// A length typed out of bounds stays as typed, is refused beside its field, and OK waits until it is right.
void tst_SolidChoice::cuboidLengthOutOfRange_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("150") << "150" << 150.0 << false;
    QTest::newRow("0") << "0" << 0.0 << false;
    QTest::newRow("100") << "100" << 100.0 << true;
    QTest::newRow("1") << "1" << 1.0 << true;
    QTest::newRow("37,5") << "37,5" << 37.5 << true;
}

void tst_SolidChoice::cuboidLengthOutOfRange() {
    QFETCH(QString, typed);
    QFETCH(double, value);
    QFETCH(bool, accepted);
    CuboidDialog dialog(nullptr, kindNamed("kvader"), {24, 16, 12});
    dialog.show();
    auto* length = dialog.findChild<QDoubleSpinBox*>(QStringLiteral("bcSpinBox"));
    auto* reason = dialog.findChild<QLabel*>(QStringLiteral("bcReason"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("okButton"));
    QVERIFY(length && reason && ok);
    QVERIFY(ok->isEnabled());
    length->setFocus();
    length->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(length->findChild<QLineEdit*>(),
                     QString(typed).replace(',', length->locale().decimalPoint()));
    QCOMPARE(length->value(), value);
    QCOMPARE(ok->isEnabled(), accepted);
    QCOMPARE(reason->text().isEmpty(), accepted);
    if (!accepted)
        QCOMPARE(reason->text(), QStringLiteral("Dĺžka musí byť od 1 do 100."));
    length->setValue(20);
    QVERIFY(ok->isEnabled());
    QVERIFY(reason->text().isEmpty());
}

#include "tst_solid_choice.moc"
