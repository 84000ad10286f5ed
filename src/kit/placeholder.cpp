// placeholder until the kit is written
