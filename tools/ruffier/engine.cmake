norvane_engine_sources(ruffierindices.cpp ruffierindices.h wavefile.cpp wavefile.h)
