norvane_engine_sources(weightindices.cpp weightindices.h)
