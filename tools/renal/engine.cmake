norvane_engine_sources(clearance.cpp clearance.h)
