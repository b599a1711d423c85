set(FORMS_CORE_SOURCES
  WObject.cpp
  WEventGenerator.cpp
  WResourceID.cpp
  Resources.cpp
  DialogUnits.cpp
  DialogBuilder.cpp
  SvgIcon.cpp
  WWindow.cpp
  WControl.cpp
  WForm.cpp
  FormPattern.cpp
  WModelessDialog.cpp
  WStatic.cpp
  WFrame.cpp
  WGroupBox.cpp
  WTextBox.cpp
  WRichTextBox.cpp
  WButton.cpp
  WCommandButton.cpp
  WCheckBox.cpp
  WOptionButton.cpp
  WListBox.cpp
  WGrid.cpp
  WMenuItem.cpp
  WMenu.cpp
  WPopupMenu.cpp
  Accelerators.cpp
  WToolbar.cpp
  WToolbarData.cpp
  IconCachingStyle.cpp
  WApplication.cpp
  WExeApplication.cpp
)
# The standard tool-bar images, compiled in as a Qt resource.
qt_add_resources(FORMS_ICON_SOURCES ${PROJECT_SOURCE_DIR}/resources/icons/icons.qrc)
list(APPEND FORMS_CORE_SOURCES ${FORMS_ICON_SOURCES})
