norvane_engine_sources(
  numbers.cpp numbers.h
  programdir.cpp programdir.h)
