/*
 * Serves the help menu, the two information boxes and the context-help commands of the main form's
 * popup menus. Each Direkthilfe command passes a help context number and the controls it concerns
 * to ShowContextHelp. ShowContextHelp hands them, together with model.baseDirectory, to
 * windowrules::ShowContextHelp. The help menu first points windowrules at the help file of the
 * base directory, then opens the contents through the application object, or through
 * platform::HelpShowContents when there is no application object. The Select and InitPopupMenu
 * handlers return false without acting.
 */
#include "app/Form1.h"

#include "platform/forms/WApplication.h"
#include "platform/forms/WCheckBox.h"
#include "platform/forms/WCommandButton.h"
#include "platform/forms/WGrid.h"
#include "platform/forms/WHelp.h"
#include "platform/forms/WLabel.h"
#include "platform/forms/WListBox.h"
#include "platform/forms/WMessageBox.h"
#include "platform/forms/WOptionButton.h"
#include "platform/forms/WTextBox.h"
#include "windows/WindowRules.h"

// All context help goes through here, so the base directory is added in one place and each command
// names only its context and controls.
void Form1::ShowContextHelp(int contextId, std::initializer_list<WWindow*> controls) {
    windowrules::ShowContextHelp(*this, model.baseDirectory, contextId, controls);
}

bool Form1::menu_hilfe_Click(WObject*, void*) {
    // This runs before the contents are shown, so the contents come from the help file of
    // model.baseDirectory.
    windowrules::UseHelpFileOf(model.baseDirectory);
    // The help belongs to the active window when there is one, otherwise to this form.
    if (WApplication* application = WApplication::GetApplication())
        application->ShowHelp(WWindow::GetActiveWindow() != nullptr ? WWindow::GetActiveWindow() : this,
                              WApplication::HelpContents);
    else
        platform::HelpShowContents();
    return true;
}

// Shows a fixed text on opening the help on newer systems; nothing is read or changed.
bool Form1::menu_infoZurHilfe_Click(WObject*, void*) {
    WMessageBox::Info("Herstellerinformation für die Hilfe:",
                      " \n"
                      "\n"
                      "Die Hilfe für dieses Programm wurde als eine .hhp-Datei erstellt\n"
                      "Microsoft unterstützt ab Windows 7 das Öffnen von .hhp-Dateien nicht mehr.\n"
                      "\n"
                      "Damit Sie trotzdem die Hilfe nutzen können sind zwei zip-Dateien für \n"
                      "Windows 7 bzw. Windows 10 begefügt.\n"
                      "\n"
                      "Entpacken Sie dazu die benötigten Dateien und laden die entsprechende Anwendung\n"
                      "mit der winhlp32.exe\n"
                      "\n");
    return true;
}

// Shows a fixed description of the program's scope; nothing is read or changed.
bool Form1::menu_info_Click(WObject*, void*) {
    WMessageBox::Info("Herstellerinformation",
                      " \n"
                      "\n"
                      "Dies ist ein Programm für die Auswertung eines Turniers auf sieben\n"
                      "Bahnen mit bis zu fünfzehn Mannschaften, Einfach- oder Rückrunde\n"
                      "\n"
                      "Bei sechs,acht, zehn, zwölf oder vierzehn Teilnehmern zusätzlich \n"
                      "wahlweise mit keinem oder zwei Aussetzern.");
    return true;
}

// This context covers the whole mode block: the team count and the three yes/no pairs.
bool Form1::ID_Form1_popup_Modus_Direkthilfe(WObject*, void*) {
    ShowContextHelp(8, {textb_anzMannsch, checkb_V_R_j, checkb_V_R_n, checkb_dr_j, checkb_dr_n, checkb_auss_n,
                        checkb_auss_z});
    return true;
}

bool Form1::ID_Form1_popup_Eingaben_Direkthilfe(WObject*, void*) {
    ShowContextHelp(20, {textb_ausrichter});
    return true;
}

bool Form1::ID_Form1_popup_turniern_Direkthilfe(WObject*, void*) {
    ShowContextHelp(21, {textb_turniername});
    return true;
}

bool Form1::ID_Form1_popup_datum_Direkthilfe(WObject*, void*) {
    ShowContextHelp(22, {textb_datum});
    return true;
}

bool Form1::ID_Form1_popup_wettk_Direkthilfe(WObject*, void*) {
    ShowContextHelp(23, {textb_wettkampfleiter});
    return true;
}

bool Form1::ID_Form1_popup_schiri_Direkthilfe(WObject*, void*) {
    ShowContextHelp(24, {textb_schiri});
    return true;
}

bool Form1::ID_Form1_popup_speichern_Direkthilfe(WObject*, void*) {
    ShowContextHelp(25, {cb_ok_neuesTurnier});
    return true;
}

bool Form1::ID_Form1_popup_Zwisch_Direkthilfe(WObject*, void*) {
    // Both the round list and the main grid share one context, since either can be shown for
    // intermediate results.
    ShowContextHelp(26, {listbox_haupt, grid_hauptfenster});
    return true;
}

// Returns false without acting, like the other handlers in this form that do nothing.
bool Form1::ID_Form1_popup_Zwisch_Select(WObject*, void*) {
    return false;
}

bool Form1::ID_Form1_popup_Ausdruck_1_Direkthilfe(WObject*, void*) {
    // Each print-option context names the yes box, the no box and the count box of its option.
    ShowContextHelp(27, {checkbox_mannen_ja, checkbox_mannen_nein, textb_anzahl_mannen});
    return true;
}

// Returns false without acting, like the select handler above.
bool Form1::ID_Form1_popup_Ausdruck_1_InitPopupMenu(WObject*, void*) {
    return false;
}

bool Form1::ID_Form1_popup_aufsteiger_Direkthilfe(WObject*, void*) {
    ShowContextHelp(28, {checkbox_aufsteiger_ja, checkbox_aufsteiger_nein, textb_anzahl_aufsteiger});
    return true;
}

bool Form1::ID_Form1_popup_absteiger_Direkthilfe(WObject*, void*) {
    ShowContextHelp(29, {checkbox_absteiger_ja, checkbox_absteiger_nein, textb_anzahl_absteiger});
    return true;
}

bool Form1::ID_Form1_popup_button_ausdr_Direkthilfe(WObject*, void*) {
    ShowContextHelp(30, {cb_ok_Ausdruck});
    return true;
}

bool Form1::ID_Form1_popup_druck_ohne_Direkthilfe(WObject*, void*) {
    ShowContextHelp(31, {optb_ohne});
    return true;
}

bool Form1::ID_Form1_popup_druck_word_Direkthilfe(WObject*, void*) {
    ShowContextHelp(32, {optb_word});
    return true;
}

bool Form1::ID_Form1_popup_Ausdruck_2_Direkthilfe(WObject*, void*) {
    ShowContextHelp(33, {cb_drucken});
    return true;
}

bool Form1::ID_Form1_popup_Besonderheiten_Direkthilfe(WObject*, void*) {
    // The special-events context covers only the shared "ok" and cancel buttons.
    ShowContextHelp(54, {cb_ok_Bes, cb_abbr_Bes});
    return true;
}

bool Form1::ID_Form1_popup_Nichtantreten_Direkthilfe(WObject*, void*) {
    // The non-appearance context covers the option boxes, their labels, the start-number box and
    // the panel's own ok button.
    ShowContextHelp(55, {cb_n_a_ok, textb_n_a, checkb_n_a_einzeln, checkb_n_a_alles, checkb_n_a_neu,
                         label_n_a_allg, label_n_a_alles, label_n_a_einzeln, label_n_a_neu});
    return true;
}

bool Form1::ID_Form1_popup_Disquali_Direkthilfe(WObject*, void*) {
    ShowContextHelp(56, {textb_disk, label_disk});
    return true;
}

bool Form1::ID_Form1_popup_Abbruch_Direkthilfe(WObject*, void*) {
    ShowContextHelp(57, {textb_abbruch, label_abbruch});
    return true;
}

bool Form1::ID_Form1_popup_Abzug_Direkthilfe(WObject*, void*) {
    // The point-deduction context covers both boxes of the panel and their labels.
    ShowContextHelp(58, {textb_abzMannsch, label_abzug, textb_abzPkte, label_abzPkte});
    return true;
}
