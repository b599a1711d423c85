# The result entry window: its rules, opening, round display, checks, confirmation and two whole
# tournament days typed round by round.
stockturnier_test(result_entry_tests
  SOURCES
    ResultEntryTestSupport.cpp
    ${PROJECT_SOURCE_DIR}/tests/BaseDirectory.cpp
    TournamentDays.cpp
    ResultEntryRulesTest.cpp
    ResultEntryWindowTest.cpp
    RoundEntryTest.cpp
    ResultEntryScenarioTest.cpp
    LayoutCheck.cpp
    WindowLayoutTest.cpp
  LIBS windows resources Qt6::Test)
# A tournament day as a new user goes through it: header, teams and results in the real program.
stockturnier_test(result_entry_program_tests
  SOURCES
    ResultEntryTestSupport.cpp
    ${PROJECT_SOURCE_DIR}/tests/BaseDirectory.cpp
    TournamentDays.cpp
    ResultEntryProgramTest.cpp
    LayoutCheck.cpp
    ${PROJECT_SOURCE_DIR}/tests/app/MainWindowInput.cpp
  LIBS app windows resources Qt6::Test)
