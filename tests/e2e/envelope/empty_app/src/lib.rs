pub struct NotExported {
    pub value: u8,
}
