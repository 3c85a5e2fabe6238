#[derive(KestrionAvroDecode)]
pub struct Station {
    #[kestrion_endpoint_schema(Messages)]
    #[kestrion_endpoint_server]
    pub endpoint: KestrionEndpoint,
}

#[derive(KestrionAvroDecode)]
pub enum Messages {
    #[kestrion_request]
    Ask(bool),
    #[kestrion_response]
    #[kestrion_chart(rect)]
    Samples(Vec<Sample>),
}

#[derive(KestrionAvroDecode)]
pub struct Sample {
    #[kestrion_chart_channel(x)]
    pub label: String,
}
