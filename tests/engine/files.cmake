# Mode table, schedule templates and the data files of the model.
set(FILES_TEST_SOURCES
  ModeTableTest.cpp
  TournamentFileTest.cpp
  TeamAndRoundFileTest.cpp
  TournamentNameTest.cpp
)
