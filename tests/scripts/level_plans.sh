# Every level file is what its plan says.
scripts/make-levels --check
