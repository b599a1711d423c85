set(TEMPLATE_TEST_SOURCES TemplatesTest.cpp)
