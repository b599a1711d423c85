#pragma once

#include "platform/base/WString.h"

// A resource identifier: a number (a dialog item, an icon) or a name ("ID_Form1").
class WResourceID {
  public:
    WResourceID() = default;
    WResourceID(int number) : number_(number), isNumber_(true) {}
    WResourceID(const char* name) : name_(name) {}
    WResourceID(const WString& name) : name_(name) {}

    bool IsNumber() const { return isNumber_; }
    int GetNumber() const { return number_; }
    // The name; a number is named "#" followed by its decimal value.
    WString GetName() const;
    bool IsEmpty() const { return !isNumber_ && name_.IsEmpty(); }

  private:
    int number_ = 0;
    bool isNumber_ = false;
    WString name_;
};
