#pragma once

class ApplicationClass;
class Form1;

// The program entry behind main(): ignores SIGXFSZ, runs the application object and returns its
// exit code. The arguments stand for the Windows entry point's and are not used.
int RunProgram(void* instance, void* previousInstance, const char* commandLine, int showState);

// Makes the main-window object the application's main window and creates its window; null when
// that fails, and then the application has no main window.
Form1* CreateMainWindow();
void ReleaseMainWindow();

// The objects built before the program entry runs, in this order.
ApplicationClass& TheApplication();
Form1& MainForm();
