# The report commands of the main window: cards, round list and intermediate result.
stockturnier_test(app_report_tests
  SOURCES MainWindowInput.cpp ${PROJECT_SOURCE_DIR}/tests/BaseDirectory.cpp CommandsTestSupport.cpp ReportCommandsTest.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/print/PdfTools.cpp
  LIBS app resources Qt6::Test)
