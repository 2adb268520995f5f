norvane_engine_sources(
  checkedarithmetic.h
  numbers.cpp numbers.h
  oneline.cpp oneline.h
  programdir.cpp programdir.h
  resulttext.cpp resulttext.h
  summary.cpp summary.h)
