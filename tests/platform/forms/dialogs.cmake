# Fonts, message boxes, file dialogs, help and the automation seam.
set(DIALOG_TEST_SOURCES
  DialogTestSupport.cpp
  WFontTest.cpp
  AutomationTest.cpp
  WMessageBoxTest.cpp
  WFileDialogTest.cpp
  WHelpTest.cpp
)
