# The printed reports on the printer canvas into PDF files, against a bare QPainter loop.
stockturnier_bench(bench_reports SOURCES bench_reports.cpp LIBS reports platform_print)
