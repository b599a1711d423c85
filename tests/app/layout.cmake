# The main window's layout and its command surface: menus, accelerators, tool bar, context menus.
stockturnier_test(app_layout_tests
  SOURCES MainWindowInput.cpp MainWindowFixture.cpp LayoutTest.cpp CommandSurfaceTest.cpp
  LIBS app resources Qt6::Test)
