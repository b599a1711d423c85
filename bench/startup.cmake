if(STOCKTURNIER_GUI)
  stockturnier_bench(bench_startup SOURCES bench_startup.cpp LIBS app resources)
endif()
