set(FORMS_DIALOG_SOURCES
  Automation.cpp
  WFont.cpp
  WMessageBox.cpp
  WFileDialog.cpp
  WHelp.cpp
)
