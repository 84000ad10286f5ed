// placeholder until the runtime is written
