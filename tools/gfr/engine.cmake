norvane_engine_sources(filtration.cpp filtration.h)
