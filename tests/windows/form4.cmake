# Team entry window: opening, entering, saving, cancelling, checks and context help.
stockturnier_test(team_entry_tests
  SOURCES ${PROJECT_SOURCE_DIR}/tests/BaseDirectory.cpp TeamEntryTestSupport.cpp TeamEntryTest.cpp TeamEntryChecksTest.cpp
  LIBS windows resources Qt6::Test)
# The main window's road into the team entry window.
stockturnier_test(team_entry_main_window_tests
  SOURCES TeamEntryMainWindowTest.cpp
  LIBS app resources Qt6::Test)
