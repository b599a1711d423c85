# Reading and writing the largest data files against plain file I/O.
stockturnier_bench(bench_files SOURCES bench_files.cpp LIBS engine)
