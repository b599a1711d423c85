#pragma once

#include "engine/TournamentModel.h"
#include "windows/FinalOutputRoutes.h"

class WObject;

// A window with its own copy of the tournament model that ends in the final output: its option
// buttons choose the method and its print button runs it. The main window and the result entry
// window both are one.
template <typename Base> class TournamentWindow : public Base {
  public:
    engine::TournamentModel model;

    bool optb_ohne_Click(WObject*, void*) final { return Choose(engine::OutputMethod::Printer); }
    bool optb_word_Click(WObject*, void*) final { return Choose(engine::OutputMethod::Word); }
    bool optb_editor_Click(WObject*, void*) final { return Choose(engine::OutputMethod::Editor); }

  protected:
    virtual void PrintFinalResult() = 0;
    // Copies the whole text for an editor; a window may show the editor too.
    virtual void ExportViaEditor() = 0;

    // None chosen outputs nothing.
    void RunOutputMethod() {
        switch (model.outputMethod) {
        case engine::OutputMethod::Printer:
            PrintFinalResult();
            break;
        case engine::OutputMethod::Word:
            CopyFinalResultTextForWord(*this->richtext_endergebnis);
            break;
        case engine::OutputMethod::Editor:
            ExportViaEditor();
            break;
        case engine::OutputMethod::None:
            break;
        }
    }

  private:
    bool Choose(engine::OutputMethod method) {
        model.outputMethod = method;
        return false;
    }
};
