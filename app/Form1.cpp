#include "app/Form1.h"

Form1::Form1() = default;
Form1::~Form1() = default;
