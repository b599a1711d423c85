set(RTF_TEST_SOURCES
  RtfWriterTest.cpp
  RtfReaderTest.cpp
  DocumentFileTest.cpp
)

if(TARGET rtfdump)
  set(RTF_FIXTURES ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  add_test(NAME platform_base_rtfdump_prints_numbered_paragraphs
           COMMAND rtfdump ${RTF_FIXTURES}/word_round.rtf)
  set_tests_properties(platform_base_rtfdump_prints_numbered_paragraphs PROPERTIES
    PASS_REGULAR_EXPRESSION "^0\t12\n1\t 7\n2\t 2\n3\t19\n4\t 7\n5\t\n$")
  add_test(NAME platform_base_rtfdump_reports_an_unreadable_file
           COMMAND sh -c "\"$0\" \"$1\"; echo \"exit=$?\"" $<TARGET_FILE:rtfdump> ${RTF_FIXTURES}/missing.rtf)
  set_tests_properties(platform_base_rtfdump_reports_an_unreadable_file PROPERTIES
    PASS_REGULAR_EXPRESSION "rtfdump: cannot read .*missing.rtf\nexit=1")
endif()
