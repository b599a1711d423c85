# The result entry window: showing, checking and confirming a round, and its window-free rules.
set(FORM3_EXTRA_SOURCES
  Form3RoundEntry.cpp
  ResultEntryRules.cpp
)
