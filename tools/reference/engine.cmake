norvane_engine_sources(
  conversion.cpp conversion.h
  conversionlist.cpp conversionlist.h
  datafile.cpp datafile.h
  dopinglist.cpp dopinglist.h)
