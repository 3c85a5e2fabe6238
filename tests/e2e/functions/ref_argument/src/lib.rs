pub fn configure(speed: u8, ref label: String, later: Missing) {}
