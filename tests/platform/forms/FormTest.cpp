/*
 * Tests the form layer built on Qt. Dialog templates registered by name become windows whose items
 * are placed by dialog-unit conversion, and control objects bind to items by id through
 * CreateFromResource. TestForm follows the usual pairing: its create handler binds the controls,
 * its close handler destroys the window, and its destroy handler deletes the controls. Tests check
 * the life cycle this gives, plus fonts, focus, tab order, help and icons. LaterItemsTest and the
 * waiting cases check that hidden items are built only when needed, and that every answer and
 * setting matches whether or not the widget exists yet.
 */
#include "FormsTestSupport.h"

#include "platform/forms/DialogUnits.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WModelessDialog.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WPopupMenu.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "tests/GuiTestSupport.h"
#include "tests/NamedCase.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using testsupport::PrintTo;

using platform::ControlKind;
using namespace platform::style;

// The Form entry gives the caption, position, client size and dialog font; the rest are items by
// id. 106 has no Visible flag, 107 is disabled, and 108 is a hidden tab stop, which the tab test
// relies on.
constexpr platform::DialogItem kTestItems[] = {
    {ControlKind::Form, 0, "Testformular", 10, 20, 200, 100, Visible | Caption | SystemMenu,
     "8.MS Sans Serif"},
    {ControlKind::Label, 101, "Name:", 5, 10, 40, 8, Visible},
    {ControlKind::TextBox, 102, "", 50, 8, 80, 14, Visible | TabStop | Border, "10.Arial"},
    {ControlKind::CheckBox, 103, "ja", 50, 30, 40, 10, Visible | TabStop},
    {ControlKind::CommandButton, 104, "OK", 140, 80, 50, 14, Visible | TabStop},
    {ControlKind::TextBox, 105, "", 50, 50, 30, 14, Visible | Border},
    {ControlKind::Label, 106, "versteckt", 5, 60, 40, 8, 0},
    {ControlKind::CommandButton, 107, "Aus", 140, 60, 50, 14, Visible | Disabled | TabStop},
    {ControlKind::TextBox, 108, "", 5, 80, 30, 14, TabStop | Border},
};
// Registers the template under the name that TestForm::Open and several tests pass to
// CreateFromResource.
const platform::ResourceRegistration kTestForm{platform::DialogTemplate{"ID_TestForm", kTestItems}};

// The Maximized flag is checked against the window state, and Visible against the window being
// shown with no create handler.
constexpr platform::DialogItem kMaxItems[] = {
    {ControlKind::Form, 0, "Gross", 0, 0, 100, 50, Visible | Caption | Maximized},
};
const platform::ResourceRegistration kMaxForm{platform::DialogTemplate{"ID_TestMaxForm", kMaxItems}};

// Hidden items, built when first needed. 202 lies between 201 and 203 in the stacking (the earlier
// item is on top) and in the tab chain.
constexpr platform::DialogItem kLaterItems[] = {
    {ControlKind::Form, 0, "Später", 0, 0, 200, 100, Visible | Caption},
    {ControlKind::TextBox, 201, "", 50, 5, 20, 14, Visible | TabStop | Border},
    {ControlKind::TextBox, 202, "wartet", 50, 5, 40, 14, TabStop | Border, "10.Arial"},
    {ControlKind::TextBox, 203, "", 60, 10, 40, 14, Visible | TabStop | Border},
    {ControlKind::Label, 204, "Kurz", 5, 40, 100, 8, 0},
    {ControlKind::Grid, 205, "", 100, 40, 80, 50, TabStop},
};
// Of these items, 202, 204 and 205 lack Visible, so LaterItemsTest::SetUp leaves them without
// widgets.
const platform::ResourceRegistration kLaterForm{platform::DialogTemplate{"ID_TestLaterForm", kLaterItems}};

// One hidden item of every kind, none built yet.
constexpr platform::DialogItem kWaitingItems[] = {
    {ControlKind::Form, 0, "Wartend", 0, 0, 200, 150, Visible | Caption},
    {ControlKind::Label, 301, "Überschrift", 5, 5, 60, 8, Center},
    {ControlKind::TextBox, 302, "Zwölf", 5, 15, 60, 14, TabStop | Border},
    {ControlKind::RichTextBox, 303, "Erste Zeile\nzweite", 5, 30, 60, 30, TabStop | Multiline | VScroll},
    {ControlKind::CheckBox, 304, "Alle", 5, 65, 60, 10, TabStop | Disabled},
    {ControlKind::OptionButton, 305, "Eins", 5, 75, 60, 10, TabStop | Group},
    {ControlKind::CommandButton, 306, "OK", 5, 85, 40, 14, TabStop},
    {ControlKind::ListBox, 307, "", 70, 5, 60, 40, TabStop | VScroll},
    {ControlKind::Grid, 308, "", 70, 50, 60, 40, TabStop, nullptr, 2, 3},
    {ControlKind::GroupBox, 309, "Gruppe", 140, 5, 50, 40, 0},
    {ControlKind::Frame, 310, "", 140, 50, 50, 40, 0},
};
// The grid entry's two trailing numbers come back as 2 rows and 3 columns, as the grid's expected
// answers show.
const platform::ResourceRegistration kWaitingForm{
    platform::DialogTemplate{"ID_TestWaitingForm", kWaitingItems}};

// Hidden items of every kind that sizes itself to its text, in the variants the templates make.
constexpr platform::DialogItem kTextSizedItems[] = {
    {ControlKind::Form, 0, "Nach Text", 0, 0, 300, 200, Visible | Caption},
    {ControlKind::Label, 401, "Mannschaft ist nicht angetreten", 5, 5, 30, 8, 0},
    {ControlKind::Label, 402, "Mitte", 5, 15, 30, 8, Center},
    {ControlKind::Label, 403, "Rechts", 5, 25, 30, 8, Right},
    {ControlKind::Label, 404, "Gerahmt", 5, 35, 30, 8, Border},
    {ControlKind::Label, 405, "Vertieft", 5, 45, 30, 8, Sunken | Center},
    {ControlKind::Label, 406, "Vertieft rechts", 5, 55, 30, 8, Sunken | Right},
    {ControlKind::Label, 407, "", 5, 65, 30, 8, 0},
    {ControlKind::Label, 408, "zwei\nZeilen", 5, 75, 30, 8, 0},
    {ControlKind::Label, 409, "Ein Text, der umbricht", 5, 85, 30, 8, WordWrap},
    {ControlKind::CheckBox, 410, "Mannen", 5, 95, 20, 10, TabStop},
    {ControlKind::OptionButton, 411, "ohne Bearbeitung", 5, 105, 20, 10, TabStop},
    {ControlKind::OptionButton, 412, "", 5, 115, 20, 10, TabStop},
    {ControlKind::CommandButton, 413, "Abbrechen", 5, 125, 20, 14, TabStop},
    {ControlKind::CommandButton, 414, "", 5, 145, 20, 14, TabStop},
    {ControlKind::Label, 415, "Schrift der Vorlage", 5, 165, 30, 8, 0, "12.Arial.Bold"},
    {ControlKind::Label, 416, "", 50, 5, 30, 8, Border},
};
// 401's text is far wider than its 30 du; 407, 412, 414 and 416 have none; 408 and 409 span or
// wrap lines. Measuring is thus tried on long, empty and multi-line text.
const platform::ResourceRegistration kTextSizedForm{
    platform::DialogTemplate{"ID_TestTextSizedForm", kTextSizedItems}};

// Counts the widgets made while it lives: Qt sends each new widget a Create event.
class WidgetCreations : public QObject {
  public:
    // The filter sits on the application, so it sees the events of every object, not just its own
    // children.
    WidgetCreations() { QApplication::instance()->installEventFilter(this); }
    ~WidgetCreations() override { QApplication::instance()->removeEventFilter(this); }
    int Count() const { return count_; }

  protected:
    // Returning false passes every event on to its receiver; the filter only counts.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Create && watched->isWidgetType())
            ++count_;
        return false;
    }

  private:
    int count_ = 0;
};

void PaintGreenSquare(QPainter& painter) {
    painter.fillRect(QRectF(0, 0, 4, 4), QColor(0, 128, 0));
}
// An icon resource named "#101", drawn 4 pixels square by PaintGreenSquare. SetIcon(101) finds it
// and SetIcon(999) does not.
const platform::ResourceRegistration kIcon{platform::IconResource{"#101", &PaintGreenSquare, 4}};

// Tags of forms in the order their destroy handler ran; FormTest::SetUp clears it.
std::vector<std::string> destroyOrder;

// A window pair as the program writes it: the create handler binds the controls, the close handler
// destroys the window, the destroy handler deletes the controls; the object keeps its data.
class TestForm : public WModelessDialog {
  public:
    // The table is attached in the constructor, so the CreateEvent raised while opening already
    // reaches Form_Create.
    explicit TestForm(std::string tag = "form") : tag_(std::move(tag)) { AddEventHandlers(kTable, this); }
    // Handlers are detached first, so this Destroy runs no Form_Destroy. DeleteControls then frees
    // what that handler would have deleted. Drop nulls each pointer, so running it after an
    // earlier destroy deletes nothing twice.
    ~TestForm() override {
        RemoveEventHandlers(kTable, this);
        Destroy();
        DeleteControls();
    }

    // Returns false both for a failed build and when the window is already open, as the
    // second-creation test shows.
    bool Open(WWindow* parent = nullptr) { return CreateFromResource(parent, "ID_TestForm"); }

    WLabel* label = nullptr;
    WTextBox* name = nullptr;
    WCheckBox* yes = nullptr;
    WCommandButton* ok = nullptr;
    WTextBox* plain = nullptr;
    WLabel* hidden = nullptr;
    WCommandButton* off = nullptr;
    WTextBox* hiddenTab = nullptr;

    // How often each handler ran, read by the life-cycle tests.
    int creates = 0;
    int closes = 0;
    int destroys = 0;
    // Captured inside Form_Destroy, to show that the window and the text box widget still exist
    // while the destroy event runs.
    bool createdDuringDestroy = false;
    bool textBoxWidgetDuringDestroy = false;
    // Stays with the object across close and reopen, unlike the controls.
    WString kept; // data of the form object

    // Returning false leaves CreateEvent unhandled, which for a visible template shows the window,
    // as the maximised test's message states.
    bool Form_Create(WObject*, void*) {
        ++creates;
        label = Bind<WLabel>(101);
        name = Bind<WTextBox>(102);
        yes = Bind<WCheckBox>(103);
        ok = Bind<WCommandButton>(104);
        plain = Bind<WTextBox>(105);
        hidden = Bind<WLabel>(106);
        off = Bind<WCommandButton>(107);
        hiddenTab = Bind<WTextBox>(108);
        return false;
    }
    // Returning true marks the close as handled; without such a handler, the close box leaves the
    // window open.
    bool Form_Close(WObject*, void*) {
        ++closes;
        Destroy();
        return true;
    }
    // IsCreated and the text box widget are read before DeleteControls, so the test sees the state
    // inside the destruction.
    bool Form_Destroy(WObject*, void*) {
        ++destroys;
        destroyOrder.push_back(tag_);
        createdDuringDestroy = IsCreated();
        textBoxWidgetDuringDestroy = name != nullptr && name->GetWidget() != nullptr;
        DeleteControls();
        return false;
    }

  private:
    // Creates the control on the heap and binds it to the item. On a failed bind the test fails,
    // but the unbound control is still returned and later deleted.
    template <typename Control> Control* Bind(int id) {
        auto* control = new Control();
        EXPECT_TRUE(control->CreateFromResource(this, id)) << "item " << id;
        return control;
    }

    // Takes the pointer by reference so the member becomes null. The tests read that null, and it
    // makes repeated deletes harmless.
    template <typename Control> static void Drop(Control*& control) {
        delete control;
        control = nullptr;
    }

    void DeleteControls() {
        Drop(label);
        Drop(name);
        Drop(yes);
        Drop(ok);
        Drop(plain);
        Drop(hidden);
        Drop(off);
        Drop(hiddenTab);
    }

    // Wires Form_Create, Form_Close and Form_Destroy; NullEvent ends the table.
    static const WEventTableEntry<TestForm> kTable[];
    std::string tag_;
};

const WEventTableEntry<TestForm> TestForm::kTable[] = {
    {CreateEvent, WHandler<&TestForm::Form_Create>},
    {CloseEvent, WHandler<&TestForm::Form_Close>},
    {DestroyEvent, WHandler<&TestForm::Form_Destroy>},
    {NullEvent},
};

class FormTest : public ::testing::Test {
  protected:
    // Clears destroyOrder so each test starts with an empty record.
    void SetUp() override {
        formstest::App();
        destroyOrder.clear();
    }
    // Runs posted events, including Qt's deferred deletes, before the next test starts.
    void TearDown() override { guitest::PumpEvents(); }
};

// One unit is 1.5 px across and 1.625 px down, so the label's (5,10,40,8) gives 7.5, 16.25, 60, 13
// and rounds to (8,16,60,13). The form's (10,20) gives (15,32.5), then (15,33); its 200 x 100
// client gives 300 x 162.5, then 300 x 163.
TEST_F(FormTest, ItemsArePlacedInPixelsConvertedFromDialogUnits) {
    ASSERT_EQ(platform::ScreenLogicalDpi(), 96) << "the expectations are worked out for 96 dpi";
    TestForm form;
    ASSERT_TRUE(form.Open());
    // (5,10,40,8), (50,8,80,14), (140,80,50,14) in dialog units.
    EXPECT_EQ(form.label->GetWidget()->geometry(), QRect(8, 16, 60, 13));
    EXPECT_EQ(form.name->GetWidget()->geometry(), QRect(75, 13, 120, 23));
    EXPECT_EQ(form.ok->GetWidget()->geometry(), QRect(210, 130, 75, 23));
    // The form at (10,20) with a client area of 200 x 100.
    EXPECT_EQ(form.GetWidget()->pos(), QPoint(15, 33));
    // Activating the layout sizes the client widget now rather than on a later event.
    form.GetWidget()->layout()->activate();
    EXPECT_EQ(form.ClientWidget()->size(), QSize(300, 163));
    EXPECT_EQ(form.name->GetWidget()->parentWidget(), form.ClientWidget());
}

// Pixel size is points * 96 / 72, so 8 gives 10.67 → 11, 10 gives 13.33 → 13, and 12 gives 16. The
// description keeps the template's face name even where the widget's family differs.
TEST_F(FormTest, TheDialogFontAndItemFontsAreApplied) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    // 8 points at 96 dpi: 10.67 pixels, rounded; 10 points: 13.33.
    const QFont labelFont = form.label->GetWidget()->font();
    EXPECT_EQ(labelFont.pixelSize(), 11);
    EXPECT_EQ(labelFont.family(), QStringLiteral("Liberation Sans"));
    const QFont boxFont = form.name->GetWidget()->font();
    EXPECT_EQ(boxFont.pixelSize(), 13);
    EXPECT_EQ(form.GetFont().Description().points, 8);
    EXPECT_EQ(form.name->GetFont().Description().points, 10);
    EXPECT_EQ(form.name->GetFont().Description().faceName, "Arial");
    EXPECT_EQ(form.label->GetFont().Description().faceName, "MS Sans Serif");

    form.label->SetFont(WFont("12.Arial.Bold"));
    EXPECT_EQ(form.label->GetWidget()->font().pixelSize(), 16);
    EXPECT_TRUE(form.label->GetWidget()->font().bold());
}

// The hidden label is reached through EnsureWidget, since hidden items get no widget until needed.
// TabStop gives StrongFocus; without it the policy is ClickFocus.
TEST_F(FormTest, ItemStatesComeFromTheStyle) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.GetText(), "Testformular");
    EXPECT_EQ(form.label->GetText(), "Name:");
    EXPECT_TRUE(form.hidden->EnsureWidget()->isHidden());
    EXPECT_FALSE(form.label->GetWidget()->isHidden());
    EXPECT_FALSE(form.off->IsEnabled());
    EXPECT_TRUE(form.ok->IsEnabled());
    EXPECT_EQ(form.name->GetWidget()->focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(form.plain->GetWidget()->focusPolicy(), Qt::ClickFocus);
    EXPECT_EQ(form.name->GetID(), 102);
}

// Three refusals, each leaving the control unbound: the wrong kind, an id already bound, and an
// unknown id.
TEST_F(FormTest, AControlBindsOnlyToAnItemOfItsKindAndOnlyOnce) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    WCheckBox wrongKind;
    EXPECT_FALSE(wrongKind.CreateFromResource(&form, 102));
    WTextBox second;
    EXPECT_FALSE(second.CreateFromResource(&form, 102));
    WTextBox missing;
    EXPECT_FALSE(missing.CreateFromResource(&form, 999));
    EXPECT_FALSE(wrongKind.IsCreated());

    // A destroyed control's widget waits for Qt's deferred delete; nothing may bind it meanwhile.
    form.name->Destroy();
    // The item's widget is still pending deletion, so this bind must fail too.
    WTextBox afterDestroy;
    EXPECT_FALSE(afterDestroy.CreateFromResource(&form, 102));
}

// An unknown name gives no window, no CreateEvent and no new top-level widget.
TEST_F(FormTest, AnUnknownTemplateNameFailsWithoutAWindow) {
    const int before = formstest::LiveTopLevelCount();
    TestForm form;
    EXPECT_FALSE(form.CreateFromResource(nullptr, "ID_NotRegistered"));
    EXPECT_FALSE(form.IsCreated());
    EXPECT_EQ(form.creates, 0);
    EXPECT_EQ(formstest::LiveTopLevelCount(), before);
}

// The failed second Open raises no CreateEvent and keeps the same widget and the typed text.
TEST_F(FormTest, ASecondCreationWhileOpenChangesNothing) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    form.Show();
    form.name->SetText("bleibt");
    QWidget* window = form.GetWidget();
    const int before = formstest::LiveTopLevelCount();

    EXPECT_FALSE(form.Open());
    EXPECT_EQ(form.creates, 1);
    EXPECT_EQ(form.GetWidget(), window);
    EXPECT_EQ(form.name->GetText(), "bleibt");
    EXPECT_EQ(formstest::LiveTopLevelCount(), before);
}

// Closing runs Form_Close, which destroys the window, and Form_Destroy deletes the controls; the
// QPointer going null shows the old box widget is gone. Reopening raises CreateEvent again and
// binds fresh controls with the template text, while kept survives.
TEST_F(FormTest, TheCloseBoxRaisesCloseEventAndReopeningRebuildsTheControls) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    form.kept = "Daten";
    form.name->SetText("getippt");
    QPointer<QWidget> oldBox = form.name->GetWidget();
    const int before = formstest::LiveTopLevelCount();

    form.GetWidget()->close();
    EXPECT_EQ(form.closes, 1);
    EXPECT_EQ(form.destroys, 1);
    EXPECT_FALSE(form.IsCreated());
    EXPECT_EQ(form.name, nullptr);
    EXPECT_EQ(formstest::LiveTopLevelCount(), before - 1);
    EXPECT_TRUE(oldBox.isNull()) << "the old controls are gone";

    ASSERT_TRUE(form.Open());
    EXPECT_EQ(form.creates, 2);
    ASSERT_NE(form.name, nullptr);
    EXPECT_EQ(form.name->GetText(), "");
    EXPECT_EQ(form.kept, "Daten");
}

// A plain WForm has no handlers, so the control object outlives the window. Destroy unbinds it,
// and rebinding after reopening gives the template's empty text, not "alt".
TEST_F(FormTest, AControlKeptBeyondItsWindowLosesItWithTheWindow) {
    WForm form;
    WTextBox box;
    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestForm"));
    ASSERT_TRUE(box.CreateFromResource(&form, 102));
    box.SetText("alt");
    EXPECT_TRUE(form.Destroy());
    EXPECT_FALSE(box.IsCreated());
    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestForm"));
    ASSERT_TRUE(box.CreateFromResource(&form, 102));
    EXPECT_EQ(box.GetText(), "");
}

// close() returns false because nothing handled the close event.
TEST_F(FormTest, WithoutACloseHandlerTheCloseBoxLeavesTheWindowOpen) {
    WForm form;
    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestForm"));
    form.Show();
    EXPECT_FALSE(form.GetWidget()->close());
    EXPECT_TRUE(form.IsCreated());
    EXPECT_TRUE(form.GetWidget()->isVisible());
}

// Close only posts the request; the handler runs once the loop processes events.
TEST_F(FormTest, CloseIsPostedToTheMessageLoop) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    form.Show();
    form.Close();
    EXPECT_EQ(form.closes, 0);
    EXPECT_TRUE(form.IsCreated());
    guitest::PumpEvents();
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.IsCreated());
}

// A second Destroy finds nothing to destroy, returns false and raises no second DestroyEvent.
TEST_F(FormTest, DestroyEventRunsInsideTheDestruction) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    EXPECT_TRUE(form.Destroy());
    EXPECT_EQ(form.destroys, 1);
    EXPECT_TRUE(form.createdDuringDestroy);
    EXPECT_TRUE(form.textBoxWidgetDuringDestroy);
    EXPECT_FALSE(form.IsCreated());
    EXPECT_FALSE(form.Destroy()) << "nothing left to destroy";
    EXPECT_EQ(form.destroys, 1);
}

// A button whose click destroys its own window, deleting the button object on the way.
class SelfClosingForm : public TestForm {
  public:
    int laterHandlerCalls = 0;
    // Asked first as the newest handler; destroying the window deletes form.ok through
    // Form_Destroy.
    bool Ok_Click(WObject*, void*) {
        Destroy();
        return false;
    }
    // Attached first, so its turn comes after Ok_Click; it stays uncalled because the walk ends
    // once the button object is gone.
    bool Ok_Later(WObject*, void*) {
        ++laterHandlerCalls;
        return false;
    }
};

TEST_F(FormTest, AClickHandlerMayDestroyItsOwnWindow) {
    SelfClosingForm form;
    ASSERT_TRUE(form.Open());
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    form.ok->AddEventHandler(ClickEvent, &form, WHandler<&SelfClosingForm::Ok_Later>);
    form.ok->AddEventHandler(ClickEvent, &form, WHandler<&SelfClosingForm::Ok_Click>);
    QWidget* button = form.ok->GetWidget();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(form.IsCreated());
    EXPECT_EQ(form.destroys, 1);
    EXPECT_EQ(form.ok, nullptr);
    EXPECT_EQ(form.laterHandlerCalls, 0) << "the button was gone before the older handler's turn";
}

// Opening with a parent gives a separate window whose parent widget is the main one. Destroying
// main destroys the child first, and the child can then open again under the reopened main window.
TEST_F(FormTest, AChildFormIsASeparateWindowDestroyedBeforeItsParent) {
    TestForm main("main");
    TestForm child("child");
    ASSERT_TRUE(main.Open());
    ASSERT_TRUE(child.Open(&main));
    EXPECT_TRUE(child.GetWidget()->isWindow());
    EXPECT_EQ(child.GetWidget()->parentWidget(), main.GetWidget());
    EXPECT_EQ(child.GetParent(), &main);

    EXPECT_TRUE(main.Destroy());
    EXPECT_EQ(destroyOrder, (std::vector<std::string>{"child", "main"}));
    EXPECT_FALSE(child.IsCreated());
    ASSERT_TRUE(main.Open());
    ASSERT_TRUE(child.Open(&main)) << "the child opens again with the new main window";
}

TEST_F(FormTest, AMaximisedTemplateIsShownMaximised) {
    WForm form;
    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestMaxForm"));
    EXPECT_TRUE(form.GetWidget()->isVisible()) << "an unhandled CreateEvent shows a visible template";
    EXPECT_TRUE(form.GetWidget()->windowState() & Qt::WindowMaximized);
}

// The parent's geometry is set before the child opens; the two frame centres must then match
// exactly.
TEST_F(FormTest, CenterPutsAChildInTheMiddleOfItsParent) {
    TestForm main("main");
    TestForm child("child");
    ASSERT_TRUE(main.Open());
    main.GetWidget()->setGeometry(100, 100, 600, 400);
    ASSERT_TRUE(child.Open(&main));
    child.Center();
    EXPECT_EQ(child.GetWidget()->frameGeometry().center(), main.GetWidget()->frameGeometry().center());
}

// The 4 px green square is scaled into a 16 px pixmap, so its middle pixel is green; an id with no
// icon resource fails.
TEST_F(FormTest, TheActiveWindowTheIconAndTopmost) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    EXPECT_EQ(WWindow::GetActiveWindow(), &form);

    EXPECT_TRUE(form.SetIcon(101));
    const QImage icon = form.GetWidget()->windowIcon().pixmap(16, 16).toImage();
    EXPECT_EQ(icon.pixelColor(8, 8), QColor(0, 128, 0));
    EXPECT_FALSE(form.SetIcon(999));

    form.SetTopmost(true);
    EXPECT_TRUE(form.GetWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.GetWidget()->isVisible()) << "changing the flags keeps the window shown";
    form.SetTopmost(false);
    EXPECT_FALSE(form.GetWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
}

// Tab from name goes to ok, skips plain (no tab stop) to yes, then skips the disabled off and the
// hidden hiddenTab and wraps to name. Shift+Tab walks back to yes, then ok.
TEST_F(FormTest, TabWalksTheChainTheProgramSet) {
    TestForm form;
    ASSERT_TRUE(form.Open());
    // Not the template order: OK before the check box, and the non-tab-stop, disabled and hidden
    // boxes in between.
    WWindow::SetTabOrder({form.name, form.ok, form.plain, form.yes, form.off, form.hiddenTab});
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    form.name->SetFocus();
    ASSERT_TRUE(form.name->HasFocus());

    const std::pair<Qt::KeyboardModifiers, WWindow*> steps[] = {
        {Qt::NoModifier, form.ok},     {Qt::NoModifier, form.yes},   {Qt::NoModifier, form.name},
        {Qt::ShiftModifier, form.yes}, {Qt::ShiftModifier, form.ok},
    };
    for (const auto& [modifiers, expected] : steps) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        EXPECT_EQ(WWindow::FromWidget(QApplication::focusWidget()), expected);
    }
}

// Setting focus logs GotFocus on the box. Escape in the box raises CancelEvent on the form, which
// nothing handles, so the window stays.
TEST_F(FormTest, EscapeRaisesCancelEventAndTheFocusRaisesGotFocus) {
    TestForm form;
    formstest::EventLog formLog, boxLog;
    ASSERT_TRUE(form.Open());
    formLog.Watch(form);
    boxLog.Watch(*form.name);
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    form.name->SetFocus();
    EXPECT_EQ(boxLog.entries, (std::vector<std::string>{"GotFocus"}));

    QTest::keyClick(form.name->GetWidget(), Qt::Key_Escape);
    ASSERT_FALSE(formLog.entries.empty());
    EXPECT_EQ(formLog.entries.back(), "Cancel");
    EXPECT_TRUE(form.IsCreated()) << "an unhandled cancel closes nothing";
}

// Requests that reached the popup handler, each with its control and context id.
std::vector<std::pair<WWindow*, int>> helpRequests;

void RecordHelp(WWindow* control, int contextId) {
    helpRequests.emplace_back(control, contextId);
}

class HelpForm : public TestForm {
  public:
    bool takeHelp = false;
    std::vector<int> seen;
    // The data pointer carries a WHelpEventData; returning true takes the request, so the popup
    // handler never sees it.
    bool Form_Help(WObject*, void* data) {
        seen.push_back(static_cast<WHelpEventData*>(data)->contextId);
        return takeHelp;
    }
};

// InvokeHelp and F1 both raise HelpEvent on the form with the control's context id 21. The request
// goes on to the popup handler only when the form's handler returns false. The popup handler is
// reset at the end so later tests see none.
TEST_F(FormTest, HelpGoesToTheFormThenToThePopup) {
    helpRequests.clear();
    platform::SetHelpPopupHandler(&RecordHelp);
    HelpForm form;
    ASSERT_TRUE(form.Open());
    form.AddEventHandler(HelpEvent, &form, WHandler<&HelpForm::Form_Help>);
    form.name->SetHelpContextID(21);

    form.name->InvokeHelp();
    EXPECT_EQ(form.seen, (std::vector<int>{21}));
    ASSERT_EQ(helpRequests.size(), 1u);
    EXPECT_EQ(helpRequests[0], std::make_pair(static_cast<WWindow*>(form.name), 21));

    form.takeHelp = true;
    form.name->InvokeHelp();
    EXPECT_EQ(helpRequests.size(), 1u) << "a handler that takes the request stops it";

    form.takeHelp = false;
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    form.name->SetFocus();
    QTest::keyClick(form.name->GetWidget(), Qt::Key_F1);
    ASSERT_EQ(helpRequests.size(), 2u);
    EXPECT_EQ(helpRequests[1], std::make_pair(static_cast<WWindow*>(form.name), 21));
    platform::SetHelpPopupHandler(nullptr);
}

// The window builds hidden items when they are first needed; until then the controls bound to them
// keep what the program sets, and nothing the program can see differs.
class LaterItemsTest : public FormTest {
  protected:
    // Binds all five items; 202, 204 and 205 are hidden, so afterwards only 201 and 203 have
    // widgets.
    void SetUp() override {
        FormTest::SetUp();
        ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestLaterForm"));
        for (auto [box, id] : {std::pair{&first, 201}, {&later, 202}, {&last, 203}})
            ASSERT_TRUE(box->CreateFromResource(&form, id)) << id;
        ASSERT_TRUE(label.CreateFromResource(&form, 204));
        ASSERT_TRUE(grid.CreateFromResource(&form, 205));
    }
    // Destroys the form before FormTest pumps events, releasing every binding of the fixture's
    // controls.
    void TearDown() override {
        form.Destroy();
        FormTest::TearDown();
    }
    // The tests expect 2 while 202 waits and 3 once it is built.
    int BuiltLineEdits() const {
        return static_cast<int>(form.ClientWidget()->findChildren<QLineEdit*>().size());
    }

    WForm form;
    WTextBox first, later, last;
    WLabel label;
    WGrid grid;
};

// Every setting goes to the waiting control, and the widget that Show(true) builds takes them all.
// 12-point bold becomes 16 px, and (50,5,40,14) du becomes (75,8,60,23) px. Tool tip, object name,
// popup menu and the mapping from widget back to control carry over too.
TEST_F(LaterItemsTest, SettingsMadeBeforeTheItemIsBuiltHoldOnceItIs) {
    ASSERT_EQ(BuiltLineEdits(), 2) << "the hidden box waits";
    EXPECT_TRUE(later.IsCreated());
    EXPECT_FALSE(later.IsVisible());
    EXPECT_EQ(later.GetID(), 202);
    EXPECT_EQ(later.GetFont().Description().points, 10) << "the item's font";
    WPopupMenu menu;
    later.SetFont(WFont("12.Arial.Bold"));
    later.SetToolTip("Hilfe");
    later.SetName("textb_spaeter");
    later.SetPopupMenu(&menu);
    later.Show(false);
    label.SetAutoSize(true);
    EXPECT_EQ(later.GetToolTip(), "Hilfe");
    EXPECT_FALSE(later.HasFocus());
    EXPECT_EQ(BuiltLineEdits(), 2) << "none of these needs the widget";

    EXPECT_FALSE(later.Show(true));
    QWidget* widget = later.GetWidget();
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(BuiltLineEdits(), 3);
    EXPECT_TRUE(later.IsVisible());
    EXPECT_EQ(later.GetText(), "wartet");
    EXPECT_EQ(widget->geometry(), QRect(75, 8, 60, 23)) << "(50,5,40,14) in dialog units";
    EXPECT_EQ(widget->font().pixelSize(), 16);
    EXPECT_TRUE(widget->font().bold());
    EXPECT_EQ(widget->toolTip(), QString("Hilfe"));
    EXPECT_EQ(widget->objectName(), QString("textb_spaeter"));
    EXPECT_EQ(later.GetPopupMenu(), &menu);
    EXPECT_EQ(WWindow::FromWidget(widget), &later);

    // The label measures its text once it is built and shown.
    label.Show(true);
    QLabel* shown = qobject_cast<QLabel*>(label.GetWidget());
    ASSERT_NE(shown, nullptr);
    // With auto-size set while waiting, the built label takes exactly its size hint.
    EXPECT_EQ(shown->size(), shown->sizeHint());
}

// Calls through a const reference answer from the template and stored settings. A selection of
// (6,6) is the caret after the six characters of "wartet".
TEST_F(LaterItemsTest, AConstControlAnswersWithoutBuildingItsItem) {
    const WTextBox& box = later;
    EXPECT_EQ(box.GetWidget(), nullptr);
    EXPECT_EQ(box.GetText(), "wartet");
    EXPECT_EQ(box.GetSelection(), WRange(6, 6)) << "the caret after the text";
    EXPECT_TRUE(box.IsEnabled());
    EXPECT_EQ(box.GetRectangle(), (WRect{75, 8, 60, 23})) << "(50,5,40,14) in dialog units";
    EXPECT_EQ(BuiltLineEdits(), 2) << "asking a const control builds nothing";

    // The const grid answers the column count set while waiting; rows start at 0, and no table
    // view exists yet.
    grid.SetColumns(4);
    const WGrid& table = grid;
    EXPECT_EQ(table.GetColumns(), 4);
    EXPECT_EQ(table.GetRows(), 0);
    EXPECT_FALSE(table.IsEditable());
    EXPECT_TRUE(form.ClientWidget()->findChildren<QTableView*>().isEmpty());

    // A label that sizes itself measures its text without being built. "Kurz" needs far less than
    // the template's 100 du = 150 px.
    label.SetAutoSize(true);
    const WLabel& shortLabel = label;
    // This rectangle must later equal the geometry the built label is shown with.
    const WRect measured = shortLabel.GetRectangle();
    EXPECT_EQ(shortLabel.GetWidget(), nullptr);
    EXPECT_LT(measured.width, 100);
    EXPECT_GT(measured.height, 0);

    ASSERT_NE(later.EnsureWidget(), nullptr) << "EnsureWidget builds";
    EXPECT_EQ(BuiltLineEdits(), 3);
    label.Show(true);
    const QRect shown = label.GetWidget()->geometry();
    EXPECT_EQ((WRect{shown.x(), shown.y(), shown.width(), shown.height()}), measured);
    ASSERT_NE(grid.EnsureWidget(), nullptr);
    EXPECT_EQ(grid.GetColumns(), 4) << "built with the columns set while it waited";
}

// What a control of each kind answers before its item is built, and again once it is.
std::vector<std::string> ConstAnswers(const WControl& control) {
    const WRect r = control.GetRectangle();
    std::vector<std::string> answers{control.GetText().Std(), control.IsEnabled() ? "enabled" : "disabled",
                                     control.IsVisible() ? "visible" : "hidden",
                                     std::to_string(r.x) + "," + std::to_string(r.y) + "," +
                                         std::to_string(r.width) + "," + std::to_string(r.height)};
    auto add = [&answers](auto value) { answers.push_back(std::to_string(value)); };
    if (const auto* box = dynamic_cast<const WTextBox*>(&control)) {
        add(box->GetSelection().GetStart());
        add(box->GetSelection().GetEnd());
        add(box->GetLineCount());
        answers.push_back(box->GetLine(0).Std());
        answers.push_back(box->GetLine(1).Std());
    }
    if (const auto* rich = dynamic_cast<const WRichTextBox*>(&control))
        add(rich->GetDocument().Paragraphs().size());
    if (const auto* button = dynamic_cast<const WButton*>(&control))
        add(button->GetChecked());
    if (const auto* command = dynamic_cast<const WCommandButton*>(&control))
        add(command->GetHighlight());
    if (const auto* list = dynamic_cast<const WListBox*>(&control)) {
        add(list->GetCount());
        add(list->GetSelectedIndex());
    }
    if (const auto* grid = dynamic_cast<const WGrid*>(&control)) {
        add(grid->GetRows());
        add(grid->GetColumns());
        add(grid->IsEditable());
        answers.push_back(grid->GetCellText(1, 2).Std());
        answers.push_back(grid->GetColumnTitle(0).Std());
    }
    return answers;
}

// make returns a fresh unbound control of the item's kind. expected is compared only with that
// many leading answers, so it may be shorter than the full list.
struct WaitingCase {
    const char* name;
    int id;
    std::function<std::unique_ptr<WControl>()> make;
    std::vector<std::string> expected; // the first answers: text, enabled, visible
};

class WaitingItemAnswers : public FormTest, public ::testing::WithParamInterface<WaitingCase> {};

// The answers collected before and after EnsureWidget must be equal. Beforehand the client widget
// must have no direct children, as every item of this template is hidden. The text box's
// (5,15,60,14) du gives (8,24,90,23) px.
TEST_P(WaitingItemAnswers, AreThoseOfTheBuiltWidget) {
    const WaitingCase& c = GetParam();
    WForm form;
    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestWaitingForm"));
    std::unique_ptr<WControl> control = c.make();
    ASSERT_TRUE(control->CreateFromResource(&form, c.id));

    const std::vector<std::string> waiting = ConstAnswers(*control);
    EXPECT_EQ(std::as_const(*control).GetWidget(), nullptr) << "answered without the widget";
    EXPECT_TRUE(form.ClientWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    ASSERT_GE(waiting.size(), c.expected.size());
    EXPECT_EQ(std::vector<std::string>(waiting.begin(), waiting.begin() + c.expected.size()), c.expected);

    ASSERT_NE(control->EnsureWidget(), nullptr);
    EXPECT_EQ(ConstAnswers(*control), waiting);
    control->Destroy();
    form.Destroy();
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, WaitingItemAnswers,
    ::testing::Values(
        WaitingCase{
            "Label", 301, [] { return std::make_unique<WLabel>(); }, {"Überschrift", "enabled", "hidden"}},
        WaitingCase{"TextBox",
                    302,
                    [] { return std::make_unique<WTextBox>(); },
                    {"Zwölf", "enabled", "hidden", "8,24,90,23", "5", "5", "1", "Zwölf", ""}},
        WaitingCase{"RichTextBox",
                    303,
                    [] { return std::make_unique<WRichTextBox>(); },
                    {"Erste Zeile\nzweite", "enabled", "hidden", "8,49,90,49", "0", "0", "2", "Erste Zeile",
                     "zweite", "2"}},
        WaitingCase{"CheckBox",
                    304,
                    [] { return std::make_unique<WCheckBox>(); },
                    {"Alle", "disabled", "hidden", "8,106,90,16", "0"}},
        WaitingCase{
            "OptionButton", 305, [] { return std::make_unique<WOptionButton>(); }, {"Eins", "enabled"}},
        WaitingCase{"CommandButton",
                    306,
                    [] { return std::make_unique<WCommandButton>(); },
                    {"OK", "enabled", "hidden", "8,138,60,23", "0", "0"}},
        WaitingCase{"ListBox",
                    307,
                    [] { return std::make_unique<WListBox>(); },
                    {"", "enabled", "hidden", "105,8,90,65", "0", "-1"}},
        WaitingCase{"Grid",
                    308,
                    [] { return std::make_unique<WGrid>(); },
                    {"", "enabled", "hidden", "105,81,90,65", "2", "3", "0", "", ""}},
        WaitingCase{"GroupBox", 309, [] { return std::make_unique<WGroupBox>(); }, {"Gruppe", "enabled"}},
        WaitingCase{"Frame", 310, [] { return std::make_unique<WFrame>(); }, {"", "enabled", "hidden"}}),
    [](const ::testing::TestParamInfo<WaitingCase>& info) { return std::string(info.param.name); });

// WidgetCreations counts Create events only inside the block. Enable returns the previous state:
// true while enabled, false once disabled. The label is disabled and enabled again there, and the
// widgets built afterwards carry these states.
TEST_F(LaterItemsTest, ARectangleQueryAndAnEnableBuildNoWidgetAndTheStateHoldsOnceBuilt) {
    label.SetAutoSize(true);
    WRect measured;
    {
        const WidgetCreations creations;
        measured = label.GetRectangle();
        EXPECT_EQ(later.GetRectangle(), (WRect{75, 8, 60, 23}));
        EXPECT_TRUE(later.Enable(false)) << "enabled before";
        EXPECT_FALSE(later.Enable(false)) << "disabled before";
        EXPECT_FALSE(later.IsEnabled());
        EXPECT_TRUE(label.Enable(false));
        EXPECT_FALSE(label.Enable(true));
        EXPECT_EQ(creations.Count(), 0) << "neither the query nor the state change builds a widget";
    }
    EXPECT_EQ(later.GetWidget(), nullptr);
    EXPECT_EQ(label.GetWidget(), nullptr);
    EXPECT_EQ(BuiltLineEdits(), 2);

    later.Show(true);
    ASSERT_NE(later.GetWidget(), nullptr);
    EXPECT_FALSE(later.GetWidget()->isEnabled()) << "built with the state set while it waited";
    EXPECT_FALSE(later.Enable(true));
    EXPECT_TRUE(later.GetWidget()->isEnabled());
    label.Show(true);
    ASSERT_NE(label.GetWidget(), nullptr);
    EXPECT_TRUE(label.GetWidget()->isEnabled()) << "disabled and enabled again while it waited";
    const QRect shown = label.GetWidget()->geometry();
    EXPECT_EQ((WRect{shown.x(), shown.y(), shown.width(), shown.height()}), measured);
}

// The size a waiting control answers is measured without a widget; it must be the one it is
// shown with, for every kind, variant and font.
TEST_F(FormTest, AWaitingControlSizedToItsTextAnswersTheSizeItIsShownWith) {
    using Make = std::function<std::unique_ptr<WControl>()>;
    // Factories for the four kinds that size themselves to their text.
    const Make label = [] { return std::make_unique<WLabel>(); };
    const Make check = [] { return std::make_unique<WCheckBox>(); };
    const Make option = [] { return std::make_unique<WOptionButton>(); };
    const Make command = [] { return std::make_unique<WCommandButton>(); };
    // Each template item paired with the kind that binds to it.
    const std::pair<int, Make> items[] = {{401, label},   {402, label},   {403, label},  {404, label},
                                          {405, label},   {406, label},   {407, label},  {408, label},
                                          {409, label},   {410, check},   {411, option}, {412, option},
                                          {413, command}, {414, command}, {415, label},  {416, label}};
    // nullptr keeps the template's font; each other font is set on the control before auto-size.
    const char* const fonts[] = {nullptr, "10.Arial", "12.Arial.Bold", "10.Courier New"};
    for (const char* font : fonts) {
        // The form is rebuilt for every font, so each item is bound once per form.
        WForm form;
        ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestTextSizedForm"));
        for (const auto& [id, make] : items) {
            std::unique_ptr<WControl> control = make();
            ASSERT_TRUE(control->CreateFromResource(&form, id)) << id;
            if (font != nullptr)
                control->SetFont(WFont(font));
            control->SetAutoSize(true);
            // std::as_const selects the const GetRectangle, which measures without building, as
            // the next assert checks.
            const WRect answered = std::as_const(*control).GetRectangle();
            ASSERT_EQ(control->GetWidget(), nullptr) << id;
            control->Show(true);
            ASSERT_NE(control->GetWidget(), nullptr) << id;
            const QRect shown = control->GetWidget()->geometry();
            EXPECT_EQ(answered, (WRect{shown.x(), shown.y(), shown.width(), shown.height()}))
                << "item " << id << ", font " << (font != nullptr ? font : "of the template");
            control->Destroy();
        }
        form.Destroy();
    }
}

// Every setting made while waiting must show in the QTableView that EnsureWidget builds; after
// that, a setting reaches the built view at once.
TEST_F(LaterItemsTest, AGridSetUpBeforeItIsBuiltIsSetUpOnceItIs) {
    grid.SetDefaultColumnWidth(85);
    grid.SetColumnTitleHeight(26);
    grid.ShowRowTitles(false);
    grid.SetEditable(false);
    grid.SetRangeSelection(true);
    grid.SetBackColor(WColor(1, 2, 3));
    label.SetForeColor(WColor(255, 0, 0));
    grid.SetColumns(2);
    EXPECT_TRUE(form.ClientWidget()->findChildren<QTableView*>().isEmpty()) << "settings build nothing";

    EXPECT_EQ(grid.GetColumns(), 2);
    auto* view = qobject_cast<QTableView*>(grid.EnsureWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->horizontalHeader()->defaultSectionSize(), 85);
    EXPECT_EQ(view->columnWidth(1), 85);
    EXPECT_EQ(view->horizontalHeader()->height(), 26);
    EXPECT_TRUE(view->verticalHeader()->isHidden());
    EXPECT_EQ(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(view->selectionMode(), QAbstractItemView::ContiguousSelection);
    EXPECT_EQ(view->palette().color(QPalette::Base), QColor(1, 2, 3));
    // The colour set on the waiting label is in the palette of the widget built for it.
    EXPECT_EQ(label.EnsureWidget()->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    grid.SetDefaultColumnWidth(40);
    EXPECT_EQ(view->columnWidth(0), 40) << "a built grid takes settings at once";
}

// In pixels, 201 is (75,8,30,23), 202 is (75,8,60,23) and 203 is (90,16,60,23). (80,12) lies in
// 201 and 202 and finds 201; (120,20) lies in 202 and 203 and finds 202. Tab goes 201, 202, 203.
TEST_F(LaterItemsTest, AnItemBuiltLaterTakesItsTemplatePlaceAmongTheOthers) {
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    later.Show(true);
    // In pixels 201 is (75,8,30,23), 202 (75,8,60,23), 203 (90,16,60,23).
    QWidget* client = form.ClientWidget();
    ASSERT_EQ(later.GetWidget()->geometry(), QRect(75, 8, 60, 23));
    EXPECT_EQ(client->childAt(80, 12), first.GetWidget()) << "202 under 201";
    EXPECT_EQ(client->childAt(120, 20), later.GetWidget()) << "202 above 203";

    first.SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(WWindow::FromWidget(QApplication::focusWidget()), &later);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(WWindow::FromWidget(QApplication::focusWidget()), &last);
}

// The chain is set while 202 has no widget and builds nothing. It holds once 202 is shown: Tab
// from last reaches later, then first.
TEST_F(LaterItemsTest, ATabChainGivenBeforeTheItemIsBuiltHolds) {
    WWindow::SetTabOrder({&last, &later, &first});
    EXPECT_EQ(BuiltLineEdits(), 2);
    ASSERT_TRUE(formstest::ShowActive(form.GetWidget()));
    later.Show(true);
    last.SetFocus();
    for (WWindow* expected : std::initializer_list<WWindow*>{&later, &first}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(WWindow::FromWidget(QApplication::focusWidget()), expected);
    }
}

// Destroying the form unbinds every control, built or not. In the rebuilt form, 202 can be bound
// again, once only and only by a text box.
TEST_F(LaterItemsTest, EndingTheWindowReleasesItemsNeverBuilt) {
    EXPECT_TRUE(form.Destroy());
    EXPECT_FALSE(later.IsCreated());
    EXPECT_EQ(later.GetWidget(), nullptr);
    EXPECT_FALSE(later.Show(true));

    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestLaterForm"));
    ASSERT_TRUE(later.CreateFromResource(&form, 202)) << "free for a new binding";
    WTextBox second;
    EXPECT_FALSE(second.CreateFromResource(&form, 202)) << "one object per item";
    WLabel wrongKind;
    EXPECT_FALSE(wrongKind.CreateFromResource(&form, 202));
    EXPECT_EQ(later.GetText(), "wartet");
}

// Destroying a control whose item has no widget yet frees the item, and a new control gets the
// template text.
TEST_F(LaterItemsTest, AControlEndedBeforeItsItemIsBuiltFreesTheItem) {
    EXPECT_TRUE(later.Destroy());
    EXPECT_FALSE(later.IsCreated());
    WTextBox again;
    ASSERT_TRUE(again.CreateFromResource(&form, 202));
    EXPECT_EQ(again.GetText(), "wartet");
}

// ItemWidget builds the hidden item's widget without a control. The same widget is returned again
// and is the one a later CreateFromResource binds to.
TEST_F(LaterItemsTest, AskingForAnUnboundItemsWidgetBuildsItForItsNextControl) {
    form.Destroy();
    ASSERT_TRUE(form.CreateFromResource(nullptr, "ID_TestLaterForm"));
    QWidget* widget = form.ItemWidget(202);
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isHidden());
    EXPECT_EQ(form.ItemWidget(202), widget) << "built once";
    ASSERT_TRUE(later.CreateFromResource(&form, 202));
    EXPECT_EQ(later.GetWidget(), widget);
}

} // namespace
