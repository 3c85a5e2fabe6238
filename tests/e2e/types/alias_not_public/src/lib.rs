#[kestrion_read_only]
type Level = u8;
