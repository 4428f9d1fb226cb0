// SPDX-License-Identifier: GPL-3.0-or-later
// The choice of the default view in the real window: the school's for a new user, the menu's choice
// remembered, --view for one run, NORM back to the chosen view, a file opened in the view it was saved in.
#include "test_main.h"
#include "window_fixture.h"
#include "geometry/default_view.h"
#include "scene/scene.h"
#include "settings/preferences.h"

#include <QAction>
#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(ViewKind)

namespace {
const char* actionName(ViewKind kind) {
    return kind == ViewKind::School ? "schoolViewAction" : "turnedViewAction";
}

void choose(WindowFixture& w, ViewKind kind) {
    auto* action = w.form->findChild<QAction*>(QLatin1String(actionName(kind)));
    QVERIFY(action);
    action->trigger();
}

// The cube's default axes of the kind, as the window draws them (its cube is the default size).
bool showsDefault(const Scene& scene, ViewKind kind) {
    const Projection axes = kindAxes(kind, 1);
    const Projection& now = scene.view().projection();
    return now.axisX == axes.axisX && now.axisY == axes.axisY && now.axisZ == axes.axisZ;
}
} // namespace

class tst_ViewChoice : public QObject {
    Q_OBJECT
  private slots:
    void newUserSeesSchoolView();
    void choiceRemembered_data();
    void choiceRemembered();
    void viewOptionForOneRun();
    void normReturnsToChosenView_data();
    void normReturnsToChosenView();
    void fileOpensInItsView();
};

void tst_ViewChoice::newUserSeesSchoolView() {
    WindowFixture w;
    w.options.view.reset(); // no --view, no preference yet
    w.startAgain();
    QCOMPARE(w.form->scene()->viewKind(), ViewKind::School);
    QCOMPARE(w.form->scene()->viewKind(), ViewKind::School);
    QVERIFY(showsDefault(*w.form->scene(), ViewKind::School));
    QVERIFY(w.form->findChild<QAction*>(QStringLiteral("schoolViewAction"))->isChecked());
    QVERIFY(!w.form->findChild<QAction*>(QStringLiteral("turnedViewAction"))->isChecked());
}

void tst_ViewChoice::choiceRemembered_data() {
    QTest::addColumn<ViewKind>("kind");
    QTest::newRow("school") << ViewKind::School;
    QTest::newRow("turned") << ViewKind::Turned;
}

void tst_ViewChoice::choiceRemembered() {
    QFETCH(ViewKind, kind);
    WindowFixture w;
    w.options.view.reset();
    w.startAgain();
    choose(w, ViewKind::Turned);
    choose(w, kind);
    QVERIFY(showsDefault(*w.form->scene(), kind));
    // Written at once: another run reads it.
    QCOMPARE(Preferences(w.options.preferencesFile).viewKind(), kind);
    w.startAgain();
    QCOMPARE(w.form->scene()->viewKind(), kind);
    QVERIFY(showsDefault(*w.form->scene(), kind));
    QVERIFY(w.form->findChild<QAction*>(QLatin1String(actionName(kind)))->isChecked());
}

// --view turned over a remembered school's view: this run only, the preference stays.
void tst_ViewChoice::viewOptionForOneRun() {
    WindowFixture w; // with --view turned
    QCOMPARE(w.form->scene()->viewKind(), ViewKind::Turned);
    QVERIFY(showsDefault(*w.form->scene(), ViewKind::Turned));
    QCOMPARE(Preferences(w.options.preferencesFile).viewKind(), ViewKind::School);
    w.options.view.reset();
    w.startAgain();
    QCOMPARE(w.form->scene()->viewKind(), ViewKind::School);
}

void tst_ViewChoice::normReturnsToChosenView_data() {
    QTest::addColumn<ViewKind>("kind");
    QTest::newRow("school") << ViewKind::School;
    QTest::newRow("turned") << ViewKind::Turned;
}

void tst_ViewChoice::normReturnsToChosenView() {
    QFETCH(ViewKind, kind);
    WindowFixture w;
    choose(w, kind);
    Scene& scene = *w.form->scene();
    const Projection chosen = scene.view().projection();
    scene.view().turnAbout(Axis::Z, 0.3);
    scene.view().zoomStep(+1);
    scene.view().panTo(100, 100);
    QVERIFY(!showsDefault(scene, kind));
    w.clickButton("normButton");
    QVERIFY(showsDefault(scene, kind));
    QCOMPARE(scene.view().projection().origin, chosen.origin);
    QCOMPARE(scene.view().zoomLevel(), 0);
}

// A file keeps the view it was saved in; NORM then gives the view chosen now.
void tst_ViewChoice::fileOpensInItsView() {
    WindowFixture w;
    choose(w, ViewKind::Turned);
    Scene* scene = w.form->scene();
    scene->view().turnAbout(Axis::X, 0.5);
    const ViewState saved = scene->view().viewState();
    const QString path = w.dir.filePath(QStringLiteral("otoceny.tovmar"));
    QVERIFY(w.form->files().saveFile(path));
    choose(w, ViewKind::School);
    QVERIFY(showsDefault(*w.form->scene(), ViewKind::School));
    QVERIFY(w.form->openFile(path));
    QCOMPARE(w.form->scene()->view().viewState(), saved);
    w.clickButton("normButton");
    QVERIFY(showsDefault(*w.form->scene(), ViewKind::School));
}

TOVMAR_TEST_MAIN(tst_ViewChoice)
#include "tst_view_choice.moc"
