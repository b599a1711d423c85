#include "windows/__Form2_Base.h"

#include "platform/forms/WApplication.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WFileDialog.h"
#include "platform/forms/WFrame.h"
#include "platform/forms/WGroupBox.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WRichTextBox.h"
#include "platform/forms/WTextBox.h"
#include "windows/Form2.h"

#include <utility>

namespace {

const WEventTableEntry kFormEvents[] = {
    {CreateEvent, WHandler<&__Form2_Base::Form2_Create>},
    {CloseEvent, WHandler<&__Form2_Base::Form2_Close>},
    {DestroyEvent, WHandler<&__Form2_Base::Form2_Destroy>},
    {NullEvent},
};

const WEventTableEntry kCountsOkEvents[] = {
    {ClickEvent, WHandler<&Form2::cb_Eingaben_Modus_Click>},
    {NullEvent},
};
const WEventTableEntry kLaneOkEvents[] = {
    {ClickEvent, WHandler<&Form2::cb_Bahn_Click>},
    {NullEvent},
};
const WEventTableEntry kRoundOkEvents[] = {
    {ClickEvent, WHandler<&Form2::cb_Modus_Click>},
    {NullEvent},
};
const WEventTableEntry kSaveEvents[] = {
    {ClickEvent, WHandler<&Form2::cb_speichern_Click>},
    {NullEvent},
};

// The Windows dialog's explorer style, hidden read-only box and unchanged current directory; no
// question before a file is replaced.
constexpr unsigned kFileDialogFlags = 0x8000C;

template <typename Object> void Drop(Object*& object) {
    delete object;
    object = nullptr;
}

} // namespace

__Form2_Base::__Form2_Base() {
    AddEventHandlers(kFormEvents, this);
}

__Form2_Base::~__Form2_Base() {
    RemoveEventHandlers(kFormEvents, this);
    if (IsCreated())
        Destroy();
    // Without a window the destroy handler does not run; the objects still go.
    DeleteControls();
}

bool __Form2_Base::Create(WWindow* parent) {
    return CreateFromResource(parent, "ID_Form2");
}

bool __Form2_Base::Form2_Create(WObject*, void*) {
    Center();
    txt_anzBahnen = new WTextBox();
    txt_anzRunden = new WTextBox();
    txt_anzAussetzer = new WTextBox();
    cb_Eingaben_Modus = new WCommandButton();
    txt_Runde = new WTextBox();
    txt_bahn = new WTextBox();
    txt_ansch = new WTextBox();
    txt_gegner = new WTextBox();
    cb_Bahn = new WCommandButton();
    txt_aussetzer1 = new WTextBox();
    txt_aussetzer2 = new WTextBox();
    txt_aussetzer3 = new WTextBox();
    cb_Modus = new WCommandButton();
    cb_speichern = new WCommandButton();
    lbl_bahn1 = new WLabel();
    label_1 = new WLabel();
    rtb_5_einf = new WRichTextBox();
    lbl_ansch1 = new WLabel();
    lbl_gegner1 = new WLabel();
    lbl_aussetzer1 = new WLabel();
    groupb_2 = new WGroupBox();
    frame_1 = new WFrame();
    lblAnzBahnen = new WLabel();
    lblAnzRunden = new WLabel();
    lbl_AnzAussetzer = new WLabel();
    lbl_aussetzer2 = new WLabel();
    frame_2 = new WFrame();
    lbl_aussetzer3 = new WLabel();
    fileDialog = new WFileDialog();

    SetIcon(101);
    SetFont(WFont("8.MS Sans Serif"));
    SetName("Form2");

    BindControls();
    ConfigureControls();
    SetEventHandlers(true);
    SetTabOrder();
    Show(true);
    return false;
}

void __Form2_Base::BindControls() {
    const std::pair<WWindow*, int> items[] = {
        {txt_anzBahnen, 102},    {txt_anzRunden, 103},  {txt_anzAussetzer, 104}, {cb_Eingaben_Modus, 105},
        {txt_Runde, 106},        {txt_bahn, 107},       {txt_ansch, 108},        {txt_gegner, 109},
        {cb_Bahn, 110},          {txt_aussetzer1, 111}, {txt_aussetzer2, 112},   {txt_aussetzer3, 113},
        {cb_Modus, 114},         {cb_speichern, 115},   {lbl_bahn1, 116},        {label_1, 117},
        {rtb_5_einf, 119},       {lbl_ansch1, 120},     {lbl_gegner1, 121},      {lbl_aussetzer1, 122},
        {groupb_2, 123},         {frame_1, 124},        {lblAnzBahnen, 125},     {lblAnzRunden, 126},
        {lbl_AnzAussetzer, 127}, {lbl_aussetzer2, 128}, {frame_2, 129},          {lbl_aussetzer3, 130},
    };
    for (const auto& [control, id] : items)
        control->CreateFromResource(this, id);
}

void __Form2_Base::ConfigureControls() {
    const std::pair<WWindow*, const char*> names[] = {
        {txt_anzBahnen, "txt_anzBahnen"},
        {txt_anzRunden, "txt_anzRunden"},
        {txt_anzAussetzer, "txt_anzAussetzer"},
        {cb_Eingaben_Modus, "cb_Eingaben_Modus"},
        {txt_Runde, "txt_Runde"},
        {txt_bahn, "txt_bahn"},
        {txt_ansch, "txt_ansch"},
        {txt_gegner, "txt_gegner"},
        {cb_Bahn, "cb_Bahn"},
        {txt_aussetzer1, "txt_aussetzer1"},
        {txt_aussetzer2, "txt_aussetzer2"},
        {txt_aussetzer3, "txt_aussetzer3"},
        {cb_Modus, "cb_Modus"},
        {cb_speichern, "cb_speichern"},
        {lbl_bahn1, "lbl_bahn1"},
        {label_1, "label_1"},
        {rtb_5_einf, "rtb_5_einf"},
        {lbl_ansch1, "lbl_ansch1"},
        {lbl_gegner1, "lbl_gegner1"},
        {lbl_aussetzer1, "lbl_aussetzer1"},
        {groupb_2, "groupb_2"},
        {frame_1, "frame_1"},
        {lblAnzBahnen, "lblAnzBahnen"},
        {lblAnzRunden, "lblAnzRunden"},
        {lbl_AnzAussetzer, "lbl_AnzAussetzer"},
        {lbl_aussetzer2, "lbl_aussetzer2"},
        {frame_2, "frame_2"},
        {lbl_aussetzer3, "lbl_aussetzer3"},
    };
    for (const auto& [control, name] : names)
        control->SetName(name);

    for (WCommandButton* button : {cb_Eingaben_Modus, cb_Bahn, cb_Modus, cb_speichern})
        button->SetHighlight(false);
    for (WLabel* label : {lbl_bahn1, label_1, lbl_ansch1, lbl_gegner1, lbl_aussetzer1, lbl_aussetzer2,
                          lbl_aussetzer3})
        label->SetAutoSize(true);

    fileDialog->SetOwner(GetWidget());
    fileDialog->SetFlags(kFileDialogFlags);
    fileDialog->SetInitialDirectory("C:\\");
    rtb_5_einf->SetFont(WFont("10.Arial"));
}

void __Form2_Base::SetEventHandlers(bool attach) {
    const std::pair<WEventGenerator*, const WEventTableEntry*> tables[] = {
        {cb_Eingaben_Modus, kCountsOkEvents},
        {cb_Bahn, kLaneOkEvents},
        {cb_Modus, kRoundOkEvents},
        {cb_speichern, kSaveEvents},
    };
    for (const auto& [control, table] : tables) {
        if (control == nullptr)
            continue;
        if (attach)
            control->AddEventHandlers(table, this);
        else
            control->RemoveEventHandlers(table, this);
    }
}

void __Form2_Base::SetTabOrder() {
    WWindow::SetTabOrder({txt_anzBahnen,   txt_anzRunden,  txt_anzAussetzer, cb_Eingaben_Modus, txt_Runde,
                          txt_bahn,        txt_ansch,      txt_gegner,       cb_Bahn,           txt_aussetzer1,
                          txt_aussetzer2,  txt_aussetzer3, cb_Modus,         cb_speichern,      lbl_bahn1,
                          label_1,         rtb_5_einf,     lbl_ansch1,       lbl_gegner1,       lbl_aussetzer1,
                          groupb_2,        frame_1,        lblAnzBahnen,     lblAnzRunden,      lbl_AnzAussetzer,
                          lbl_aussetzer2,  frame_2,        lbl_aussetzer3});
}

bool __Form2_Base::Form2_Close(WObject*, void*) {
    const bool destroyed = Destroy();
    WApplication* application = WApplication::GetApplication();
    if (destroyed && application != nullptr && application->GetMainWindow() == this)
        WApplication::Quit(application, 0);
    return true;
}

bool __Form2_Base::Form2_Destroy(WObject*, void*) {
    SetEventHandlers(false);
    DeleteControls();
    return false;
}

void __Form2_Base::DeleteControls() {
    Drop(txt_anzBahnen);
    Drop(txt_anzRunden);
    Drop(txt_anzAussetzer);
    Drop(cb_Eingaben_Modus);
    Drop(txt_Runde);
    Drop(txt_bahn);
    Drop(txt_ansch);
    Drop(txt_gegner);
    Drop(cb_Bahn);
    Drop(txt_aussetzer1);
    Drop(txt_aussetzer2);
    Drop(txt_aussetzer3);
    Drop(cb_Modus);
    Drop(cb_speichern);
    Drop(lbl_bahn1);
    Drop(label_1);
    Drop(rtb_5_einf);
    Drop(lbl_ansch1);
    Drop(lbl_gegner1);
    Drop(lbl_aussetzer1);
    Drop(groupb_2);
    Drop(frame_1);
    Drop(lblAnzBahnen);
    Drop(lblAnzRunden);
    Drop(lbl_AnzAussetzer);
    Drop(lbl_aussetzer2);
    Drop(frame_2);
    Drop(lbl_aussetzer3);
    Drop(fileDialog);
}
