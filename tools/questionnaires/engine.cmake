norvane_engine_sources(
  fagerstrom.cpp fagerstrom.h
  mmse.cpp mmse.h)
