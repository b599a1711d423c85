#pragma once

#include "app/__Form1_Base.h"
#include "engine/TournamentModel.h"

// The main window: the master copy of the tournament model and the handlers of its commands.
class Form1 : public __Form1_Base {
public:
    Form1();
    ~Form1() override;

    engine::TournamentModel model;
};
