stockturnier_bench(bench_standings SOURCES bench_standings.cpp LIBS engine)
