// Placeholder until the record reader and writer land.
