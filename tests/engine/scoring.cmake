set(SCORING_TEST_SOURCES
  ScoringTest.cpp
  StandingsTest.cpp
  SpecialEventsTest.cpp
  WholeTournamentTest.cpp
)
